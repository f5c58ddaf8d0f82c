#pragma once
// Shared user-interface routines: locking and enabling the controls of a
// container, the read-only look of edit fields, the tool bar layout by tags,
// the grid export to spreadsheet files and the workstation name. They act on
// the controls given and keep no state.
#include <QColor>
#include <QString>

#include "export/GridExport.h"
#include "ui/ReadOnlyLook.h"

class QWidget;

namespace kavri {

namespace ui {
class GridControl;
}

// The system colours the windows paint controls with, as the host's desktop
// shows them: button face, menu and window background.
inline const QColor clBtnFace{0xF0, 0xF0, 0xF0};
inline const QColor clMenu{0xF0, 0xF0, 0xF0};
inline const QColor clWindow{Qt::white};
// The look of a locked edit field and of an editable one.
inline const QColor CorBloqueado = ui::ReadOnlyColour;
inline const QColor CorEditavel = clWindow;

void HabilitaControles(QWidget* container, bool habilitado);
void HabilitaEdicao(QWidget* container, int editavel);
void HabilitaEdicaoControle(QWidget* controle, int editavel);
void HabilitaEdicaoCampo(QWidget* controle, bool editavel);
void OrganizaBotoesToolBar(QWidget* toolBar);

// Asks for the file and writes every row of the grid to it as XLS or XLSX.
void ExportaGrid(ui::GridControl* grid);
// The chosen file name, or empty text. A name typed without extension gets
// the extension of the chosen file type.
QString EscolheArquivoExportacao();
// The grid's shown columns and all its rows, as the export writes them.
platform::ExportTable TabelaExportacao(const ui::GridControl& grid);

QString NomeEstacao();

}  // namespace kavri
