#pragma once
// Life cycle of the library inside the host: load, connection hand-over,
// opening of the DDA window, release.
#include <QPointer>
#include <QString>

#include "dda/U_IntegracaoDDA.h"

namespace kavri {

enum class LibraryState { Unloaded, Loaded, Connected, Released };

LibraryState State();

// Start-up at load: the module-wide objects and the short date format.
void LibInit();
// Binds the data module's database to the host's connection and reads the session hand-over.
void DBSync(void* connectionHandle);
// Creates the DDA window and shows it, modally after the clock check.
void Ex_F_IntegracaoDDA(bool modal);
// Releases the module-wide objects, the hidden DDA windows among them.
void LibExit();

// The "*BDE*" hand-over rows of the session as "name=value" lines, consumed.
QString LeParametrosSessao();
// Shows the window; modal: after the clock check, and destroys it in either
// outcome. A window that cannot be shown is destroyed too.
void ExibeFormulario(TF_IntegracaoDDA* form, bool modal);

// The DDA window of the latest call; cleared when that window is destroyed.
extern QPointer<TF_IntegracaoDDA> F_IntegracaoDDA;

}  // namespace kavri
