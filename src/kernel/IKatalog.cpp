#include "kernel/IKatalog.h"

#include "platform/ProgramState.h"

namespace {

class CLeererKatalog : public IKatalog {
public:
    std::vector<ZetaKatalogZeile> GetZetaEintraege() override { return {}; }
    int GetMaterial(int, MaterialZeile&) override { return KATALOG_NICHT_GEFUNDEN; }
    std::vector<MatKennwertZeile> GetMatKennwerte(int) override { return {}; }
    int GetBauart(long, BauartZeile&) override { return KATALOG_NICHT_GEFUNDEN; }
    bool FindBauartName(const std::string&, BauartZeile&) override { return false; }
    bool FindBauartNr(int, BauartZeile&) override { return false; }
    bool GetAussenWeite(int, double, double&) override { return false; }
};

}  // namespace

IKatalog& Katalog()
{
    static CLeererKatalog leer;
    IKatalog* p = brn::ProgramState().m_katalog;
    return p ? *p : leer;
}

void SetKatalog(IKatalog* pKatalog) { brn::ProgramState().m_katalog = pKatalog; }
