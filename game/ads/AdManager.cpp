#include "ads/AdManager.h"

#include "engine/EventLog.h"
#include "flow/ScreenFlow.h"
#include "state/Database.h"

AdManager& AdManager::getInstance() {
    static AdManager manager;
    return manager;
}

void AdManager::onAdClosed() {
    if (!adAwaited) {
        engine::EventLog::getInstance().write("ad", {{"action", "ignored"}});
        return;
    }
    adAwaited = false;
    switch (screen) {
        case kStartScreen: {
            // The ad's time and the life reach the record in one save; a
            // record not yet made is made by it.
            Database& record = Database::getInstance();
            record.updateLifeAdTime();
            record.addLife();
            if (!record.Exist()) record.Write();
            resumeScreen(ChildName::kStart);
            break;
        }
        case kResultScreen:
            resumeScreen(ChildName::kResult);
            break;
        default:
            return;
    }
    removeScreen(ChildName::kWaiting);
}
