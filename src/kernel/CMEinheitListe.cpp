#include "kernel/CMEinheitListe.h"

CMEinheitListe::CMEinheitListe()
{
    // Each formula converts into the unit of the same index in the group, in postfix form with
    // "%f" for the value, written in the order of the conversion tables.
    m_aElemente = {
        {EH_KW, "kW", "%f,@%f,0.7355,/,@%f,1000,*,4.19,/,@%f,1000,*,1.16,/,@"},
        {EH_PS, "Ps", "%f,0.7355,*,@%f,@%f,735.5,*,4.19,/,@%f,735.5,*,1.16,/,@"},
        {EH_CAL_S, "cal/s", "%f,4.19,*,1000,/,@%f,4.19,*,735.5,/,@%f,@%f,4.19,*,1.16,/,@"},
        {EH_KCAL_H, "kcal/h", "%f,1.16,*,1000,/,@%f,1.16,*,735.5,/,@%f,1.16,*,4.19,/,@%f,@"},

        {EH_GRAD_C, "°C", "%f,@%f,273.15,+,@%f,17.78,+,0.5556,/,@%f,1.25,/,@"},
        {EH_KELVIN, "K", "%f,273.15,-,@%f,@%f,273.15,-,17.78,+,0.5556,/,@%f,273.15,-,1.25,/,@"},
        {EH_GRAD_F, "°F", "%f,0.5556,*,17.78,-,@%f,0.5556,*,17.78,-,273.15,+,@%f,@%f,0.5556,*,17.78,-,1.25,/,@"},
        {EH_GRAD_R, "°R", "%f,1.25,*,@%f,1.25,*,273.15,+,@%f,1.25,*,17.78,+,0.5556,/,@%f,@"},

        {EH_PA, "Pa", "%f,@%f,100,/,@%f,1.0197,*,1e-5,*,@%f,0.10197,*,@%f,0.9869,*,1e-5,*,@%f,0.75006,*,1e-2,*,@"},
        {EH_MBAR, "mbar", "%f,100,*,@%f,@%f,1.0197,*,1e-3,*,@%f,10.197,*,@%f,0.98692,*,1e-3,*,@%f,0.75006,*,@"},
        {EH_AT, "at", "%f,98066.5,*,@%f,980.665,*,@%f,@%f,10000.3,*,@%f,0.96784,*,@%f,735.56,*,@"},
        {EH_MMWS, "mm Ws", "%f,9.80645,*,@%f,0.098064,*,@%f,0.99997,*,1e-4,*,@%f,@%f,0.96781,*,1e-4,*,@%f,0.073554,*,@"},
        {EH_ATM, "atm", "%f,101325,*,@%f,1013.25,*,@%f,1.03323,*,@%f,10332.6,*,@%f,@%f,760,*,@"},
        {EH_TORR, "Torr", "%f,133.32,*,@%f,1.3332,*,@%f,1.3565,*,1e-3,*,@%f,13.595,*,@%f,1.3158,*,1e-3,*,@%f,@"},

        {EH_KG_S, "kg/s", "%f,@%f,3600,*,@%f,1000,*,@%f,3600000,*,@"},
        {EH_KG_H, "kg/h", "%f,3600,/,@%f,@%f,3.6,/,@%f,1000,*,@"},
        {EH_G_S, "g/s", "%f,1000,/,@%f,3.6,*,@%f,@%f,3600,*,@"},
        {EH_G_H, "g/h", "%f,3600000,/,@%f,1000,/,@%f,3600,/,@%f,@"},

        {EH_M, "m", "%f,@%f,10,*,@%f,100,*,@%f,1000,*,@%f,100,*,2.54,/,@"},
        {EH_DM, "dm", "%f,10,/,@%f,@%f,10,*,@%f,100,*,@%f,10,*,2.54,/,@"},
        {EH_CM, "cm", "%f,100,/,@%f,10,/,@%f,@%f,10,*,@%f,2.54,/,@"},
        {EH_MM, "mm", "%f,1000,/,@%f,100,/,@%f,10,/,@%f,@%f,25.4,/,@"},
        {EH_INCH, "Inch", "%f,2.54,*,100,/,@%f,2.54,*,10,/,@%f,2.54,*,@%f,25.4,*,@%f,@"},

        {EH_M2, "m²", "%f,@%f,100,*,@%f,10000,*,@%f,1000000,*,@"},
        {EH_DM2, "dm²", "%f,100,/,@%f,@%f,100,*,@%f,10000,*,@"},
        {EH_CM2, "cm²", "%f,10000,/,@%f,100,/,@%f,@%f,100,*,@"},
        {EH_MM2, "mm²", "%f,1000000,/,@%f,10000,/,@%f,100,/,@%f,@"},

        {EH_PROZENT, "%", ""},
        {EH_KG_M3, "kg/m³", ""},
        {EH_M2K_W, "m²K/W", ""},
        {EH_W_MK, "W/m*K", ""},
        {EH_M3_H, "m³/h", ""},
    };
}

const CMEinheitElement* CMEinheitListe::Find(unsigned short key) const
{
    for (const auto& e : m_aElemente)
        if (e.GetKey() == key) return &e;
    return nullptr;
}

std::string CMEinheitListe::GetEinheitName(unsigned short key) const
{
    const CMEinheitElement* e = Find(key);
    return e ? e->GetName() : std::string();
}

std::vector<std::string> CMEinheitListe::FillEinheitCombo(unsigned short key) const
{
    std::vector<std::string> zeilen;
    for (const auto& e : m_aElemente)
        if ((e.GetKey() & 0xFF00) == (key & 0xFF00)) zeilen.push_back(e.GetName());
    return zeilen;
}

double CMEinheitListe::Umrechnen(double x, unsigned short vonKey, unsigned short nachKey) const
{
    const CMEinheitElement* e = Find(vonKey);
    return e ? e->Umrechnen(x, nachKey) : 0.0;
}

const CMEinheitListe& EinheitListe()
{
    static const CMEinheitListe liste;
    return liste;
}

double fnUmrechnen(double x, unsigned short vonKey, unsigned short nachKey)
{
    return EinheitListe().Umrechnen(x, vonKey, nachKey);
}
