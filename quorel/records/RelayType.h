#pragma once

// Relay type codes of the KZR family, as the document keeps them (the plug-ins use codes of their own).
enum ERelayType : int
{
    kKzr6100 = 1,
    kKzr6100X = 2,
    kKzr6100XSE = 3,
    kKzr6100XSEV = 4,
    kKzr6100XSYCH = 5,
    kKzr4300X = 6, // first code of the KZR4300X family
    kKzr4300XSE = 7,
    kKzr4300XSEV = 8,
};

// The KZR4300X family: KZR4300X, KZR4300XSE and KZR4300XSEV.
constexpr bool IsKzr4300XFamily(int nRelayType)
{
    return nRelayType >= kKzr4300X && nRelayType <= kKzr4300XSEV;
}

// The SE models of both families (KZR6100XSE, KZR6100XSEV, KZR4300XSE, KZR4300XSEV): their recloser open
// times reach 1800 seconds.
constexpr bool IsSeModel(int nRelayType)
{
    return nRelayType == kKzr6100XSE || nRelayType == kKzr6100XSEV || nRelayType == kKzr4300XSE ||
           nRelayType == kKzr4300XSEV;
}
