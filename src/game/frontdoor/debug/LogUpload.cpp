/*
 * Uploads the logs between raising and clearing the busy indicator, then reports the result; a
 * missing name and an empty one both count as a failed upload.
 */
#include "game/frontdoor/debug/LogUpload.h"

#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/ui/popups/ModalManager.h"

namespace game {

void UploadLogsAndTell(SceneObject& cover)
{
    CentralDispatch::OnProgressNeeded.Raise(&cover);
    const std::string name = BF_Logger::UploadFiles("Direct").value_or("");
    CentralDispatch::OnProgressDone.Raise();
    ModalManager::ShowInfoPopup(
        "LOGS",
        name.empty() ? "Upload failed" : fmt::format("Log: {0} sent please include file name in bug report", name));
}

} // namespace game
