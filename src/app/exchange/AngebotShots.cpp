// Shot of the question before a quotation.
#include <memory>

#include <QtWidgets/QMessageBox>

#include "app/exchange/AussenProgramme.h"
#include "platform/StringTable.h"
#include "resources/StringIds.h"
#include "ui/ShotRegistry.h"

namespace {
// Registered while the program's static objects are set up, before main. The box is only built and
// handed over here, not run, so the picture needs no answer; title and question come from the same
// sources as elsewhere.
const bool kShotAngebot = brn::ui::RegisterShot("angebot_frage", [](brn::ui::CShotKontext&) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question,
                                             QString::fromStdString(brn::LoadString(brn::IDS_PROGRAMMNAME)),
                                             QString::fromStdString(brn::aussen::AngebotFrage()),
                                             QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    return std::unique_ptr<QWidget>(std::move(box));
});
}  // namespace
