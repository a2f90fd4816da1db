// A stand-in of the web-project library for the program's tests: it answers every project id with
// the text of the file named by BRN_KESTRAL_TEXT and logs the write-back calls to the file named
// by BRN_KESTRAL_LOG.
#include <cstdio>
#include <cstdlib>

#include "app/exchange/KestralSchnittstelle.h"

namespace {

char text[65536];

void logge(const char* zeile)
{
    const char* name = getenv("BRN_KESTRAL_LOG");
    FILE* f = name ? fopen(name, "a") : nullptr;
    if (!f) return;
    fputs(zeile, f);
    fputc('\n', f);
    fclose(f);
}

}  // namespace

extern "C" const char* GetProjektDaten(const char* projektId)
{
    const char* name = getenv("BRN_KESTRAL_TEXT");
    FILE* f = name ? fopen(name, "rb") : nullptr;
    size_t n = 0;
    (void)projektId;
    if (!f) return nullptr;
    n = fread(text, 1, sizeof text - 1, f);
    fclose(f);
    text[n] = '\0';
    logge("GetProjektDaten");
    return text;
}

extern "C" void WriteBerechnug(const char* projektId, const unsigned char* daten, size_t laenge)
{
    (void)projektId;
    (void)daten;
    logge(laenge > 0 ? "WriteBerechnug" : "WriteBerechnug leer");
}

extern "C" int WriteErgebnis(const char* projektId, const char* code, const char* label, const char* zeile, const char* wert,
                  int flag)
{
    char puffer[1024];
    (void)projektId;
    snprintf(puffer, sizeof puffer, "WriteErgebnis %s|%s|%s|%s|%d", code, label, zeile, wert, flag);
    logge(puffer);
    return 1;
}
