#include "U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <QVBoxLayout>

#include "framework/U_RotinasBD.h"

namespace kavri {
namespace {

// The invoice's titles without due-date rows, then those its due-date rows name: a title in both comes once.
constexpr const char* kSqlVencimentos = R"(/* PRG #7927 */
SELECT * FROM (
    SELECT CASE t.origem WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos' WHEN 'A' THEN 'Adiantamentos'
                         WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico'
                         WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END AS origem,
           t.sequencial_titulo_pagar, e.codigo_especie, e.descricao, t.numero_titulo, t.data_emissao,
           t.data_vencimento, t.valor, pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar) AS valor_aberto,
           pkg_titulo_pagar.valor_pago(t.sequencial_titulo_pagar) AS valor_liquidado
      FROM kavri_fin.titulo_pagar t
      JOIN kavri_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
      JOIN kavri_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
     WHERE t.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS integer)
       AND NOT EXISTS (SELECT 1 FROM kavri_mat.vencimentos_nota v
                        WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
    UNION
    SELECT CASE t.origem WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos' WHEN 'A' THEN 'Adiantamentos'
                         WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico'
                         WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END,
           t.sequencial_titulo_pagar, e.codigo_especie, e.descricao, t.numero_titulo, t.data_emissao,
           t.data_vencimento, t.valor, pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar),
           pkg_titulo_pagar.valor_pago(t.sequencial_titulo_pagar)
      FROM kavri_mat.vencimentos_nota v
      JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
      JOIN kavri_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
     WHERE v.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS integer)) vencimentos
 ORDER BY data_emissao, data_vencimento)";

}  // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    setWindowTitle(QStringLiteral("Vencimentos da Nota de Entrada"));
    Q_VencimentosNotaEntrada.Name = "Q_VencimentosNotaEntrada";
    Q_VencimentosNotaEntrada.SetDatabaseName(kDataBase);
    Q_VencimentosNotaEntrada.SQL().SetText(kSqlVencimentos);
    Q_VencimentosNotaEntrada.BeforeOpen = [this](db::Query& q) {
        q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(pb_Sequencial_Nota_Entrada);
    };
    Q_VencimentosNotaEntrada.AfterOpen = [](db::Query& q) {
        for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"}) q.FieldByName(c).DisplayFormat = ",0.00";
    };
    DS_VencimentosNotaEntrada = new ui::DataSource(this, &Q_VencimentosNotaEntrada);
    DBGrid1 = new ui::DBGrid(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_VencimentosNotaEntrada);
    DBGrid1->setReadOnly(true);
    for (auto [campo, titulo] : {std::pair{"ORIGEM", "Origem"}, {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                                 {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número Título"},
                                 {"DATA_EMISSAO", "Emissão"}, {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"},
                                 {"VALOR_ABERTO", "Aberto"}, {"VALOR_LIQUIDADO", "Liquidado"}})
        DBGrid1->Model()->addColumn(ui::ColumnOf(QString::fromLatin1(campo), QString::fromUtf8(titulo)));
    (new QVBoxLayout(Panel_Client))->addWidget(DBGrid1);
    OnShow = [this] { FormShow(); };
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow() {
    Q_VencimentosNotaEntrada.Close();
    Q_VencimentosNotaEntrada.Open();
}

}  // namespace kavri
