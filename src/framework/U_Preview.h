#pragma once
// The report preview window: pages through a report, jumps to a page,
// zooms and prints. The caller creates it, runs Execute and frees it.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "C_Global_Form.h"
#include "NumEdit.h"
#include "report/ReportViewer.h"

class QKeyEvent;

namespace kavri {

class TF_Preview : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);

    // Shows the report modally; returns when the window closes.
    void Execute(const report::Report& Report);

    report::ReportViewer* ppViewer1;
    QLabel* L_Status;
    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QGroupBox* GB_Paginacao;
    QToolButton* B_Primeira;
    QToolButton* B_Anterior;
    QToolButton* B_Proxima;
    QToolButton* B_Ultima;
    TNumEdit* NumEdit1;
    QGroupBox* GB_Zoom;
    QComboBox* AdrockComboBox1;
    QMenu* MainMenu1;
    QAction* Imprime1;
    QAction* IrParaPagina1;
    QAction* Zoom1;
    QAction* Sair1;

    void FormShow();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // The page box's key table; true when the key was taken.
    bool NumEdit1KeyDown(QKeyEvent* key);
    void AdrockComboBox1Change();
    void B_ImprimeClick();
    void B_SairClick();
    void ppViewer1PageChange();
    void ppViewer1StatusChange();

private:
    void MontaBarra();
    void MontaMenu();
    void Conecta();
    void VaiParaPagina();

    // The report was generated into the viewer during this showing.
    bool Executed = false;
};

}  // namespace kavri
