/*
 * Lists, in a read-only grid, the attachments of one entry invoice together with those of the
 * payable titles tied to it, and opens a copy of a file when its name cell is clicked. Abre
 * reopens Q_NotaEntradaAnexos for an invoice. The click handler then reads the selected row's TIPO
 * and ID_ANEXO, fetches the stored name and bytes from the invoice or the title attachment table,
 * and passes them to AbreCopiaAnexo.
 */
#include "U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include <QVBoxLayout>

#include "CopiaAnexo.h"
#include "framework/U_RotinasBD.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"
#include "ui/GridColumn.h"

namespace kavri {
namespace {

// Four branches: the invoice's own attachments (TIPO 'N'); titles that point at the invoice
// directly, only while the invoice has no due-date rows and the title is in no settlement payment;
// titles reached through the invoice's due dates; and titles paid by a settlement that includes
// the invoice. UNION drops rows repeated across branches, and ORDER BY 1, 5 puts invoice rows
// before title rows, each ordered by attachment id.
constexpr const char* kSqlAnexosNota = R"(/*PRG #4044*/
SELECT 'N' AS tipo, 'Nota Entrada' AS origem, a.descricao, a.nome_arquivo, a.id_nota_entrada_anexos AS id_anexo
  FROM kavri_mat.nota_entrada_anexos a
 WHERE a.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
UNION
SELECT 'T', 'Título - ' || t.numero_titulo, a.descricao, a.nome_arquivo, a.id_titulo_pagar_anexos
  FROM kavri_fin.titulo_pagar_anexos a
  JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_pagar
 WHERE t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM kavri_mat.vencimentos_nota v
                    WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA)
   AND NOT EXISTS (SELECT 1 FROM kavri_pec.acerto_forma_pagamento f
                    WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
UNION
SELECT 'T', 'Título - ' || t.numero_titulo, a.descricao, a.nome_arquivo, a.id_titulo_pagar_anexos
  FROM kavri_fin.titulo_pagar_anexos a
  JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_pagar
  JOIN kavri_mat.vencimentos_nota v ON v.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
UNION
SELECT 'T', 'Título - ' || t.numero_titulo, a.descricao, a.nome_arquivo, a.id_titulo_pagar_anexos
  FROM kavri_fin.titulo_pagar_anexos a
  JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_pagar
  JOIN kavri_pec.acerto_forma_pagamento f ON f.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  JOIN kavri_pec.acerto_nota_fiscal n ON n.id_acerto = f.id_acerto
 WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY 1, 5)";

// Both lookups return the same two columns, so the click handler reads them the same way whichever
// one it runs.
constexpr const char* kSqlArquivoNota = R"(/*PRG #4044*/
SELECT nome_arquivo, arquivo FROM kavri_mat.nota_entrada_anexos WHERE id_nota_entrada_anexos = :id)";
constexpr const char* kSqlArquivoTitulo = R"(/*PRG #4044*/
SELECT nome_arquivo, arquivo FROM kavri_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = :id)";

}  // namespace

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    setWindowTitle(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    Q_NotaEntradaAnexos.Name = "Q_NotaEntradaAnexos";
    Q_NotaEntradaAnexos.SetDatabaseName(kDataBase);
    Q_NotaEntradaAnexos.SQL().SetText(kSqlAnexosNota);
    DS_NotaEntradaAnexos = new ui::DataSource(this, &Q_NotaEntradaAnexos);
    cxGridAnexos = new ui::DBGrid(Panel_Client);
    cxGridAnexos->setObjectName(QStringLiteral("cxGridAnexos"));
    cxGridAnexos->SetDataSource(DS_NotaEntradaAnexos);
    cxGridAnexos->setReadOnly(true);
    cxGridAnexos->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridAnexos->Model()->addColumn(ui::ColumnOf(QStringLiteral("ORIGEM"), QStringLiteral("Origem")));
    cxGridAnexos->Model()->addColumn(ui::ColumnOf(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")));
    cxGridAnexos->Model()->addColumn(ui::ColumnOf(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo")));
    auto* v = new QVBoxLayout(Panel_Client);
    v->addWidget(cxGridAnexos);
    ui::connectGuarded(cxGridAnexos, &QAbstractItemView::clicked, this, [this](const QModelIndex& celula) {
        // Only clicks in the file-name column open a file; the column is found by its field, so
        // reordering the grid's columns keeps this working.
        if (celula.column() == cxGridAnexos->Model()->columnByField(QStringLiteral("NOME_ARQUIVO")))
            cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    });
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(const db::Value& sequencialNotaEntrada) {
    // Closing first makes the new parameter take effect on the reopen.
    Q_NotaEntradaAnexos.Close();
    Q_NotaEntradaAnexos.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(sequencialNotaEntrada);
    Q_NotaEntradaAnexos.Open();
}

// The copy takes the same safe name as the title's attachments: a stored name never leaves the private folder.
void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick() {
    if (Q_NotaEntradaAnexos.IsEmpty()) return;
    db::Query q(kDataBase);
    // 'N' rows come from the invoice table; every other kind is looked up in the title attachment
    // table by the same id.
    q.SQL().SetText(Q_NotaEntradaAnexos.FieldByName("TIPO").AsString() == "N" ? kSqlArquivoNota : kSqlArquivoTitulo);
    q.ParamByName("id").SetValue(Q_NotaEntradaAnexos.FieldByName("ID_ANEXO").AsValue());
    q.Open();
    // The listed row can be gone by the time it is clicked, since the list is not refreshed here.
    if (q.IsEmpty()) throw std::runtime_error("O anexo não foi encontrado.");
    AbreCopiaAnexo(ui::toQ(q.FieldByName("NOME_ARQUIVO").AsString()), q.FieldByName("ARQUIVO").AsBytes());
}

}  // namespace kavri
