#pragma once
// Temporary: the value members the flue-gas state uses, until the value objects are merged.
#include <string>

class CWDouble {
public:
    double m_dW = 0.0;
    void Copy(const CWDouble& o) { m_dW = o.m_dW; }
};
class CWShort {
public:
    int m_sW = 0;
    void Copy(const CWShort& o) { m_sW = o.m_sW; }
};
class CWString {
public:
    std::string m_cs;
    void Copy(const CWString& o) { m_cs = o.m_cs; }
};
