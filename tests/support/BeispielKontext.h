#pragma once
// What a registered shot asks for: the samples of data/examples, opened from copies with the
// default catalogues and the headless sinks, each once per context.
#include <map>
#include <memory>
#include <string>

#include "document/CBrantelDoc.h"
#include "support/BeispielUmgebung.h"
#include "ui/ShotRegistry.h"

namespace brn::test {

class CBeispielKontext : public brn::ui::CShotKontext {
public:
    ~CBeispielKontext() override { m_dokumente.clear(); }
    CBrantelDoc& Dokument(const std::string& name) override
    {
        auto& doc = m_dokumente[name];
        if (!doc) doc = m_umgebung.Oeffne(name);
        return *doc;
    }

private:
    CBeispielUmgebung m_umgebung;
    std::map<std::string, std::unique_ptr<CBrantelDoc>> m_dokumente;
};

}  // namespace brn::test
