#include "ui/ZidUmgebung.h"

namespace brn::ui {

CZidUmgebung& ZidUmgebung()
{
    static CZidUmgebung umgebung;
    return umgebung;
}

}  // namespace brn::ui
