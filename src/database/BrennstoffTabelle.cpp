#include "database/BrennstoffTabelle.h"

BrennstoffTabelle& Brennstoffe()
{
    static BrennstoffTabelle cache;
    return cache;
}
