/*
 * Shares `msg` if it has any text, and otherwise the picture. The picture is saved to a file
 * first, because the device is given a path, and with neither set nothing happens.
 */
#include "platform/device/Share.h"

#include "engine/drawing/Texture.h"
#include "engine/host/Device.h"
#include "engine/host/Host.h"
#include "engine/storage/DataFolder.h"

namespace orehold {

OREHOLD_TYPE(Share, Component);

void Share::Describe(TypeBuilder<Share>& type) {
  type.Field("msg", &Share::msg).Field("image", &Share::image).Method("Send", &Share::Send);
}

void Share::Send() {
  Guarded(Self(), [this] {
    Device& device = Runtime::Current().host.GetDevice();
    if (!msg.empty()) return device.ShareText(msg);
    if (!image) return;
    const std::string file = Service<DataFolder>().PathOf("shared.png");
    image->ReadPixels().SavePng(file);
    device.SharePicture(file);
  });
}

}  // namespace orehold
