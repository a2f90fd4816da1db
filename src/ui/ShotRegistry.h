#pragma once
// Screenshots for a reviewer's eyes: each window, dialog and page registers a shot next to its code;
// the shots program opens a sample project, builds every registered widget and saves its picture.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CBrantelDoc;
class QWidget;

namespace brn::ui {

// What a shot may ask for.
class CShotKontext {
public:
    virtual ~CShotKontext() = default;
    // A sample project of data/examples, opened (by its file name) with the headless sinks.
    virtual CBrantelDoc& Dokument(const std::string& name = "Gas-Brennwert-Ueberdruck.bn1") = 0;
};

// Builds the widget to photograph; it is shown (not run modally), and a sheet is walked page by page.
using ShotFactory = std::function<std::unique_ptr<QWidget>(CShotKontext&)>;

struct Shot {
    std::string name;  // file name without ".png"
    ShotFactory factory;
};

// Registers a shot; answers true so that a static initialiser can call it.
bool RegisterShot(std::string name, ShotFactory factory);
const std::vector<Shot>& RegisteredShots();

}  // namespace brn::ui
