/*
 * Opens the application's store page through the device, using a market link whose application id
 * is joined in at compile time.
 */
#include "platform/device/Comment.h"

#include "engine/host/Device.h"
#include "engine/host/Host.h"

namespace orehold {

OREHOLD_TYPE(Comment, Component);

void Comment::Describe(TypeBuilder<Comment>& type) { type.Method("Send", &Comment::Send); }

void Comment::Send() {
  Guarded(Self(), [] { Runtime::Current().host.GetDevice().OpenLink("market://details?id=" OREHOLD_APPLICATION_ID); });
}

}  // namespace orehold
