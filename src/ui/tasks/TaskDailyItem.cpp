/*
 * Fills one row of the task panel from a task's runtime data and handles its button, which either
 * claims the diamonds or plays a video. Init binds the row to a task, and ShowState then derives
 * the button and the marks from the task's state. A watched video is only reported as a task
 * event; the diamonds come from a later press, through SubmitTask. The row points to the task
 * without owning it, so the task has to outlive the binding.
 */
#include "ui/tasks/TaskDailyItem.h"

#include <fmt/format.h>

#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "platform/ads/AD.h"

namespace orehold {
namespace {

constexpr std::string_view kVideo = "video_Task";

}  // namespace

OREHOLD_TYPE(TaskDailyItem, Component);

void TaskDailyItem::Describe(TypeBuilder<TaskDailyItem>& type) {
  type.Field("task_img", &TaskDailyItem::task_img)
      .Field("des", &TaskDailyItem::des)
      .Field("all", &TaskDailyItem::all)
      .Field("diamond", &TaskDailyItem::diamond)
      .Field("btn", &TaskDailyItem::btn)
      .Field("btnText", &TaskDailyItem::btnText)
      .Field("complete_img", &TaskDailyItem::complete_img)
      .Field("can_get_img", &TaskDailyItem::can_get_img)
      .Method("OnTaskComplete", &TaskDailyItem::OnTaskComplete);
}

void TaskDailyItem::Init(Handle<TaskPanel> panel, const TaskManager::RuntimeTaskData& task) {
  task_panel = panel;
  data = &task;
  complete_img->SetActive(false);
  const TaskConfig& cfg = task.Cfg();
  // The stage indexes both the targets and the rewards; at() throws if the config has no entry for
  // it.
  const auto stage = static_cast<std::size_t>(Stage());
  task_img->sprite = Resources::Load<Sprite>(cfg.icon);
  diamond->SetText(std::to_string(cfg.reward_num.at(stage)));
  des->SetText(fmt::format(fmt::runtime(cfg.tips), cfg.num.at(stage)));
  showAD = false;
  Refresh();
}

void TaskDailyItem::Refresh() {
  if (!data) return;
  const int target = data->Cfg().num.at(static_cast<std::size_t>(Stage()));
  // The count is capped for display: 7 done of 5 reads "5 / 5".
  all->SetText(fmt::format("{} / {}", std::min(data->TaskCount(), target), target));
  ShowState();
}

void TaskDailyItem::RefreshAchievement() {
  if (!data) return;
  const TaskConfig& cfg = data->Cfg();
  diamond->SetText(std::to_string(cfg.reward_num.at(0)));
  des->SetText(fmt::format(fmt::runtime(cfg.tips), cfg.num.at(0)));
  all->SetText(fmt::format("{} / {}", data->TaskCount(), cfg.num.at(0)));
  ShowState();
}

/// The button and the marks, which follow the task and not the stage shown.
void TaskDailyItem::ShowState() {
  const bool claimable = data->CanComplate();
  btn->SetInteractable(claimable);
  // A video task offers its video only until it can be claimed; after that the same button claims.
  showAD = data->TaskType() == TaskType::DiamodAD && !claimable;
  btnText->SetText(showAD ? "观看广告" : "领取");
  // A row is reused for other tasks, so both marks are set whatever they showed before.
  const bool finished = data->Complate();
  complete_img->SetActive(finished && data->State() == TaskState::Daily);
  can_get_img->SetActive(finished);
  btn->GetNode().SetActive(!finished);
}

void TaskDailyItem::Update() {
  // ShowState leaves the button of an unclaimable task uninteractable, so a video task relies on
  // this check each frame to open it once a video is ready. The check pauses while OnAD has the
  // button disabled.
  if (showAD && data && !data->Complate() && btn->IsEnabled()) {
    btn->SetInteractable(AD::Instance().CanVideoAd(kVideo));
  }
}

void TaskDailyItem::OnTaskComplete() {
  if (!data) return;
  if (showAD) return OnAD();
  SubmitTask();
}

void TaskDailyItem::OnAD() {
  // Blocks a second press during the video and stops Update from changing the button; OnADResult
  // enables it again.
  btn->SetEnabled(false);
  AD::Instance().ShowVideo(kVideo, Bind(this, &TaskDailyItem::OnADResult));
}

void TaskDailyItem::OnADResult(bool ret) {
  // Whatever the video's end, the row answers again: a failed one can be tried anew, a watched one claimed.
  btn->SetEnabled(true);
  if (!ret) return;
  // TaskPanel refreshes its rows on this message, which is how the button can change from the
  // video to the claim.
  SendMsg(MsgType::TaskEvent, {TaskType::DiamodAD});
  SendMsg(MsgType::FlyGold, {2});
}

void TaskDailyItem::SubmitTask() {
  if (!data->CanComplate()) return;
  btn->SetInteractable(false);
  // The reward is read before the task is completed, so it belongs to the stage being claimed even
  // if completing moves the index on.
  PlayerData::Instance().AddDiamond(data->Cfg().reward_num.at(static_cast<std::size_t>(Stage())));
  TaskManager::Instance().ComplateTask(data->ID());
  // TaskPanel answers by recycling its rows and binding them again, so this row may hold another
  // task afterwards; nothing below reads `data`.
  SendMsg(MsgType::TaskComplete);
  SendMsg(MsgType::DiamondChange);
  SendMsg(MsgType::FlyGold, {2});
}

}  // namespace orehold
