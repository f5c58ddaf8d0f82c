/*
 * Lists every bank rule class with a factory and gives the list to the registry. Including each
 * class's header and taking the address of Criar<T> for it references the class from this file, so
 * the linker keeps it even when nothing else names it. Order matters only for duplicate names,
 * where the registry keeps the first entry.
 */
#include "cbTabelaBancos.h"

#include "cbCob001.h"
#include "cbCob004.h"
#include "cbCob021.h"
#include "cbCob033.h"
#include "cbCob094.h"
#include "cbCob104.h"
#include "cbCob212.h"
#include "cbCob224.h"
#include "cbCob237.h"
#include "cbCob246.h"
#include "cbCob274.h"
#include "cbCob275.h"
#include "cbCob329.h"
#include "cbCob341.h"
#include "cbCob347.h"
#include "cbCob356.h"
#include "cbCob399.h"
#include "cbCob409.h"
#include "cbCob422.h"
#include "cbCob453.h"
#include "cbCob457.h"
#include "cbCob479.h"
#include "cbCob604.h"
#include "cbCob643.h"
#include "cbCob653.h"
#include "cbCob707.h"
#include "cbCob745.h"
#include "cbCob748.h"
#include "cbCob756.h"

namespace {

template <class T> std::unique_ptr<TcbBancoRegra> Criar()
{
    // T must be default-constructible; the unique_ptr<T> converts to a base pointer, and the
    // caller owns the instance.
    return std::make_unique<T>();
}

// Naming every class here keeps it in any program linked with the component.
constexpr TcbClasseBanco kClasses[] = {
    { "TcbBanco707", &Criar<TcbBanco707> },
    { "TcbBanco237", &Criar<TcbBanco237> },
    { "TcbBanco001", &Criar<TcbBanco001> },
    { "TcbBanco004", &Criar<TcbBanco004> },
    { "TcbBanco275", &Criar<TcbBanco275> },
    { "TcbBanco356", &Criar<TcbBanco356> },
    { "TcbBanco033", &Criar<TcbBanco033> },
    { "TcbBanco341", &Criar<TcbBanco341> },
    { "TcbBanco453", &Criar<TcbBanco453> },
    { "TcbBanco422", &Criar<TcbBanco422> },
    { "TcbBanco399", &Criar<TcbBanco399> },
    { "TcbBanco479", &Criar<TcbBanco479> },
    { "TcbBanco409", &Criar<TcbBanco409> },
    { "TcbBanco347", &Criar<TcbBanco347> },
    { "TcbBanco653", &Criar<TcbBanco653> },
    { "TcbBanco745", &Criar<TcbBanco745> },
    { "TcbBanco748", &Criar<TcbBanco748> },
    { "TcbBanco756", &Criar<TcbBanco756> },
    { "TcbBanco104", &Criar<TcbBanco104> },
    { "TcbBanco246", &Criar<TcbBanco246> },
    { "TcbBanco212", &Criar<TcbBanco212> },
    { "TcbBanco643", &Criar<TcbBanco643> },
    { "TcbBanco224", &Criar<TcbBanco224> },
    { "TcbBanco021", &Criar<TcbBanco021> },
    { "TcbBanco604", &Criar<TcbBanco604> },
    { "TcbBanco329", &Criar<TcbBanco329> },
    { "TcbBanco457", &Criar<TcbBanco457> },
    { "TcbBanco094", &Criar<TcbBanco094> },
    { "TcbBanco274", &Criar<TcbBanco274> },
};

} // namespace

std::span<const TcbClasseBanco> ClassesBancos()
{
    // The span views a static array that lives for the whole program; its 29 entries are 29
    // distinct names.
    return kClasses;
}
