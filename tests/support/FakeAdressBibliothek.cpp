// A stand-in of the sibling address library and of the sweep look-up library for the master-data
// tests. GetAdresse answers by the customer number handed in ("-1" nothing, "2" a site, else a
// recipient) and fills position 3 to its last byte without a zero; SetAdresse hands back a new
// customer number made from the length of name 1; GetAdresseBSM fills all 1025 bytes without a zero.
#include <cstdio>
#include <cstring>

namespace {

void Setze(char* puffer, const char* text) { std::strcpy(puffer, text); }

}  // namespace

extern "C" void GetAdresse(char* art, char* kdnr, char* frei, char* anrede, char* name1, char* name2, char* strasse,
                           char* plz, char* ort, char* tel, char* fax, char* handy, char* email, char* www,
                           char* ansprech)
{
    if (std::strcmp(kdnr, "-1") == 0)
        Setze(art, "-1");
    else if (std::strcmp(kdnr, "2") == 0)
        Setze(art, "2");
    else
        Setze(art, "0");
    std::memset(frei, 'x', 256);
    Setze(anrede, "Herr");
    Setze(name1, "M\xFCller GmbH");  // Windows-1252
    Setze(name2, "Heizungsbau");
    Setze(strasse, "Ring 1");
    Setze(plz, "80331");
    Setze(ort, "M\xFCnchen");
    Setze(tel, "089 1");
    Setze(fax, "089 2");
    Setze(handy, "0170 3");
    Setze(email, "info@example.org");
    Setze(www, "www.example.org");
    Setze(ansprech, "Herr M\xFCller");
}

extern "C" void SetAdresse(char* art, char* kdnr, char* frei, char* anrede, char* name1, char* name2, char* strasse,
                           char* plz, char* ort, char* tel, char* fax, char* handy, char* email, char* www,
                           char* ansprech)
{
    (void)art, (void)frei, (void)anrede, (void)name2, (void)strasse, (void)plz, (void)ort, (void)tel, (void)fax;
    (void)handy, (void)email, (void)www, (void)ansprech;
    std::snprintf(kdnr, 256, "K-%zu", std::strlen(name1));
}

extern "C" void GetAdresseBSM(const char* plz, const char* ort, const char* strasse, char* text)
{
    std::memset(text, '.', 1025);
    const char* teile[] = {"BSM ", plz, " ", ort, " ", strasse};
    std::size_t pos = 0;
    for (const char* t : teile) {
        const std::size_t n = std::strlen(t);
        std::memcpy(text + pos, t, n);
        pos += n;
    }
}
