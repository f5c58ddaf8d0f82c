// The title editor's read-only panels: the payment history with its totals per
// currency, the entry invoices (the compensations of an advance), the advance
// titles that paid the title and the histories of cancellations and approvals.
#include <QGridLayout>
#include <QMenu>
#include <QVBoxLayout>

#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Regras.h"
#include "U_Titulo_Pagar_Detalhe_Relatorio.h"
#include "U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"

namespace kavri {
namespace {

// The settlements and reversals of the title; "/*FILTRO*/" narrows the payments of the first branch. A
// payment without a currency of its own is in the national one; the settlement type shows its description.
constexpr const char* kSqlBaixa = R"(/*PRG #4044*/
SELECT b.estorno, b.situacao, b.data, b.codigo_tipo_baixa, b.usuario, b.data_criacao, b.codigo_banco,
       b.codigo_agencia, b.numero_conta, coalesce(b.documento_devolucao, b.documento) AS documento,
       b.acrescimos, b.descontos, b.valor_liquido, b.valor_bruto, t.desconto_diario, b.conciliado,
       CASE WHEN t.codigo_indice <> cfg.moeda_nacional
            THEN (t.valor - round(pkg_titulo_pagar.valor_liquidado(:sequencial, CAST(:HOJE AS date), t.codigo_indice), 2))
                 * kavri_fin.valor_indice(t.codigo_indice, CAST(:HOJE AS date))
            ELSE pkg_titulo_pagar.valor_aberto(:sequencial) END AS valor_aberto,
       sum(CASE WHEN b.situacao = 'Aprovado' THEN b.valor_liquido ELSE 0 END) OVER () AS valor_liquidado,
       b.cifra, b.valor_cotacao, b.observacao, b.origem_lancamento, b.descricao_origem_lancamento,
       b.codigo_tipo_baixa || coalesce(' - ' || tb.descricao, '') AS tipo_baixa
  FROM (SELECT 0 AS estorno, 'Aprovado' AS situacao, pagamento_titulo.data_pagamento AS data, pagamento_titulo.codigo_tipo_baixa, pagamento_titulo.usuario,
               pagamento_titulo.data_criacao, a.codigo_banco, a.codigo_agencia, c.numero_conta,
               '(' || m.especie || ') ' || m.documento AS documento, NULL AS documento_devolucao,
               coalesce(pagamento_titulo.acrescimo1, 0) + coalesce(pagamento_titulo.acrescimo2, 0) AS acrescimos,
               coalesce(pagamento_titulo.desconto1, 0) + coalesce(pagamento_titulo.desconto2, 0) AS descontos,
               coalesce(pagamento_titulo.valor_liquido, pagamento_titulo.valor) AS valor_liquido, pagamento_titulo.valor AS valor_bruto,
               CASE WHEN m.situacao = 'C' THEN '*' END AS conciliado, i.cifra, pagamento_titulo.valor_cotacao, pagamento_titulo.observacao,
               NULL AS origem_lancamento, NULL AS descricao_origem_lancamento, pagamento_titulo.sequencial_titulo_pagar
          FROM kavri_fin.pagamento_titulo pagamento_titulo
          LEFT JOIN kavri_fin.movimento_bancario m ON m.sequencial_movimento = pagamento_titulo.sequencial_movimento
          LEFT JOIN kavri_fin.conta_corrente c ON c.sequencial_conta_corrente = m.sequencial_conta_corrente
          LEFT JOIN kavri_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
          LEFT JOIN kavri_fin.indice i
                 ON i.codigo_indice = coalesce(pagamento_titulo.moeda_pagamento,
                                               (SELECT k.moeda_nacional FROM kavri.config_kavri k))
         WHERE pagamento_titulo.sequencial_titulo_pagar = :sequencial /*FILTRO*/
        UNION ALL
        SELECT 0, 'Aprovado', f.data, f.codigo_tipo_baixa, f.usuario, f.data_criacao, 0, NULL, NULL,
               '(' || e.codigo_especie || ') ' || t.numero_titulo, '(DEV-NF: ' || d.numero_nota_saida || ')',
               coalesce(f.acrescimo1, 0) + coalesce(f.acrescimo2, 0), coalesce(f.desconto1, 0) + coalesce(f.desconto2, 0),
               coalesce(f.valor_liquido, f.valor), coalesce(f.valor_bruto, f.valor), NULL, i.cifra, f.valor_cotacao,
               f.observacao, f.origem_lancamento,
               CASE WHEN f.origem_lancamento = 'LTR' THEN 'Receber' ELSE 'Pagar' END, f.sequencial_titulo_pagar
          FROM kavri_fin.pagamento_fatura f
          JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
          LEFT JOIN kavri_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
          LEFT JOIN kavri_fin.indice i ON i.codigo_indice = t.codigo_indice
          LEFT JOIN kavri_mat.nota_devolucao_abatimento da ON da.id_pagamento_fatura = f.id_pagamento_fatura
          LEFT JOIN kavri_mat.nota_devolucao d ON d.id_nota_devolucao = da.id_nota_devolucao
         WHERE f.sequencial_titulo_pagar = :sequencial
        UNION ALL
        SELECT 0, 'Aguardando Aprovação', f.data, f.codigo_tipo_baixa, f.usuario, f.data_criacao, 0, NULL, NULL,
               '(' || e.codigo_especie || ') ' || t.numero_titulo, '(DEV-NF: ' || d.numero_nota_saida || ')',
               coalesce(f.acrescimo1, 0) + coalesce(f.acrescimo2, 0), coalesce(f.desconto1, 0) + coalesce(f.desconto2, 0),
               coalesce(f.valor_liquido, f.valor), coalesce(f.valor_bruto, f.valor), NULL, i.cifra, f.valor_cotacao,
               f.observacao, f.origem_lancamento,
               CASE WHEN f.origem_lancamento = 'LTR' THEN 'Receber' ELSE 'Pagar' END, f.sequencial_titulo_pagar
          FROM kavri_ger.pagamento_fatura_wf f
          JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
          LEFT JOIN kavri_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
          LEFT JOIN kavri_fin.indice i ON i.codigo_indice = t.codigo_indice
          LEFT JOIN kavri_mat.nota_devolucao_abatimento da ON da.id_pagamento_fatura = f.id_pagamento_fatura
          LEFT JOIN kavri_mat.nota_devolucao d ON d.id_nota_devolucao = da.id_nota_devolucao
         WHERE f.sequencial_titulo_pagar = :sequencial AND f.situacao = 'P'
        UNION ALL
        SELECT 0, 'Aprovado', m.data, ep.codigo_tipo_baixa, m.usuario, m.data_criacao, a.codigo_banco,
               a.codigo_agencia, c.numero_conta, '(' || m.especie || ') ' || m.documento, NULL, 0, 0, et.valor,
               et.valor, CASE WHEN m.situacao = 'C' THEN '*' END, NULL, NULL, NULL, NULL, NULL,
               et.sequencial_titulo_pagar
          FROM kavri_fin.estorno_pagamento ep
          JOIN kavri_fin.estorno_pagamento_titulo et ON et.id_estorno_pagamento = ep.id_estorno_pagamento
          JOIN kavri_fin.movimento_bancario m ON m.sequencial_movimento = ep.sequencial_movimento_estornado
          LEFT JOIN kavri_fin.conta_corrente c ON c.sequencial_conta_corrente = m.sequencial_conta_corrente
          LEFT JOIN kavri_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
         WHERE et.sequencial_titulo_pagar = :sequencial
        UNION ALL
        SELECT 1, 'Aprovado', m.data, ep.codigo_tipo_baixa, m.usuario, m.data_criacao, a.codigo_banco,
               a.codigo_agencia, c.numero_conta, '(' || m.especie || ') ' || m.documento, NULL, 0, 0, et.valor,
               et.valor, CASE WHEN m.situacao = 'C' THEN '*' END, NULL, NULL, NULL, NULL, NULL,
               et.sequencial_titulo_pagar
          FROM kavri_fin.estorno_pagamento ep
          JOIN kavri_fin.estorno_pagamento_titulo et ON et.id_estorno_pagamento = ep.id_estorno_pagamento
          JOIN kavri_fin.movimento_bancario m ON m.sequencial_movimento = ep.sequencial_movimento_gerado
          LEFT JOIN kavri_fin.conta_corrente c ON c.sequencial_conta_corrente = m.sequencial_conta_corrente
          LEFT JOIN kavri_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
         WHERE et.sequencial_titulo_pagar = :sequencial) b
  JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = b.sequencial_titulo_pagar
  LEFT JOIN kavri_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = b.codigo_tipo_baixa
 CROSS JOIN kavri.config_kavri cfg
 ORDER BY b.data, b.data_criacao)";

// The currencies of the title's first and second payment outside the national one.
constexpr const char* kSqlConfigKavri = R"(/*PRG #4044*/
SELECT c.conta_moeda_internacional,
       (SELECT r.moeda_pagamento FROM (SELECT p.moeda_pagamento, row_number() OVER (ORDER BY p.sequencial_movimento) AS reg
                                         FROM kavri_fin.pagamento_titulo p, kavri.config_kavri k
                                        WHERE p.sequencial_titulo_pagar = :sequencial_titulo_pagar
                                          AND p.moeda_pagamento <> k.moeda_nacional) r
         WHERE r.reg = 1) AS moeda_internacional1,
       (SELECT r.moeda_pagamento FROM (SELECT p.moeda_pagamento, row_number() OVER (ORDER BY p.sequencial_movimento) AS reg
                                         FROM kavri_fin.pagamento_titulo p, kavri.config_kavri k
                                        WHERE p.sequencial_titulo_pagar = :sequencial_titulo_pagar
                                          AND p.moeda_pagamento <> k.moeda_nacional) r
         WHERE r.reg = 2) AS moeda_internacional2
  FROM kavri.config_kavri c)";

// Settled per currency: payments in their own currency, invoice settlements in the title's first foreign
// currency only when the title is in it, else in the national one.
constexpr const char* kSqlResumo = R"(/*PRG #4044*/
WITH liquidado AS (
    SELECT coalesce(p.moeda_pagamento, c.moeda_nacional) AS moeda, coalesce(p.valor_liquido, p.valor) AS valor
      FROM kavri_fin.pagamento_titulo p, kavri.config_kavri c
     WHERE p.sequencial_titulo_pagar = :sequencial
    UNION ALL
    SELECT CASE WHEN t.codigo_indice = c.moeda_estrangeira1 THEN t.codigo_indice ELSE c.moeda_nacional END,
           coalesce(f.valor_liquido, f.valor)
      FROM kavri_fin.pagamento_fatura f
      JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
     CROSS JOIN kavri.config_kavri c
     WHERE f.sequencial_titulo_pagar = :sequencial),
soma AS (
    SELECT c.conta_moeda_internacional,
           coalesce(sum(l.valor) FILTER (WHERE l.moeda = c.moeda_nacional), 0) AS nacional,
           coalesce(sum(l.valor) FILTER (WHERE l.moeda = c.moeda_estrangeira1), 0) AS estrangeira1,
           coalesce(sum(l.valor) FILTER (WHERE l.moeda = c.moeda_estrangeira2), 0) AS estrangeira2,
           coalesce(sum(l.valor) FILTER (WHERE l.moeda = CAST(:moeda_internacional1 AS integer)), 0) AS internacional1,
           coalesce(sum(l.valor) FILTER (WHERE l.moeda = CAST(:moeda_internacional2 AS integer)), 0) AS internacional2
      FROM kavri.config_kavri c
      LEFT JOIN liquidado l ON true
     GROUP BY c.conta_moeda_internacional)
SELECT nacional AS valor_liquido_n,
       CASE WHEN coalesce(conta_moeda_internacional, 0) = 0 AND estrangeira1 <> 0 THEN estrangeira1
            ELSE internacional1 END AS valor_liquidado1_e,
       CASE WHEN coalesce(conta_moeda_internacional, 0) = 0 AND estrangeira2 <> 0 THEN estrangeira2
            ELSE internacional2 END AS valor_liquidado2_e,
       nacional AS valor_liquidado_n
  FROM soma)";

constexpr const char* kSqlCifras = R"(/*PRG #4044*/
SELECT (SELECT i.cifra FROM kavri_fin.indice i WHERE i.codigo_indice = c.moeda_nacional) AS cifra_nacional,
       (SELECT i.cifra FROM kavri_fin.indice i WHERE i.codigo_indice = c.moeda_estrangeira1) AS cifra_estrangeira1,
       c.conta_moeda_internacional,
       (SELECT i.cifra FROM kavri_fin.indice i WHERE i.codigo_indice = CAST(:moeda_internacional1 AS integer))
           AS cifra_internacional1,
       (SELECT i.cifra FROM kavri_fin.indice i WHERE i.codigo_indice = CAST(:moeda_internacional2 AS integer))
           AS cifra_internacional2
  FROM kavri.config_kavri c)";

// The entry invoices of the title: its own, those whose due dates name it, and those of the cattle
// settlements it pays.
constexpr const char* kSqlNotaEntrada = R"(/*PRG #4044*/
SELECT n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada, n.data_emissao,
       cat.numero_categoria || ' - ' || cat.descricao AS desc_categoria, n.valor_total, n.valor_total AS valor_pago,
       CASE WHEN t.origem = 'A' THEN t.valor ELSE 0 END AS adiantamento,
       left(pkg_ordem_compra_entregue.concatena_ordem_compra(n.sequencial_nota_entrada), 250) AS ordem_compra
  FROM kavri_fin.titulo_pagar t
  JOIN kavri_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
  LEFT JOIN kavri_mat.categoria_nota_entrada cat ON cat.id_categoria_nota_entrada = n.id_categoria_nota_entrada
 WHERE t.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
   AND NOT EXISTS (SELECT 1 FROM kavri_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = n.sequencial_nota_entrada)
   AND NOT EXISTS (SELECT 1 FROM kavri_pec.acerto_forma_pagamento fp
                    WHERE fp.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada, n.data_emissao,
       cat.numero_categoria || ' - ' || cat.descricao, n.valor_total, v.valor_pago,
       (SELECT coalesce(sum(va.valor_pago), 0) FROM kavri_mat.vencimentos_nota va
          JOIN kavri_fin.titulo_pagar ta ON ta.sequencial_titulo_pagar = va.sequencial_titulo_pagar AND ta.origem = 'A'
         WHERE va.sequencial_nota_entrada = n.sequencial_nota_entrada),
       left(pkg_ordem_compra_entregue.concatena_ordem_compra(n.sequencial_nota_entrada), 250)
  FROM kavri_mat.vencimentos_nota v
  JOIN kavri_mat.nota_entrada n ON n.sequencial_nota_entrada = v.sequencial_nota_entrada
  LEFT JOIN kavri_mat.categoria_nota_entrada cat ON cat.id_categoria_nota_entrada = n.id_categoria_nota_entrada
 WHERE v.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
   AND NOT EXISTS (SELECT 1 FROM kavri_pec.acerto_forma_pagamento fp
                    WHERE fp.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada, n.data_emissao,
       cat.numero_categoria || ' - ' || cat.descricao, n.valor_total, n.valor_total, a.valor_adiantamento,
       a.id_ordem_compra_gado || ' - ' || to_char(a.data, 'DD/MM/YYYY')
  FROM kavri_pec.acerto_forma_pagamento fp
  JOIN kavri_pec.acerto a ON a.id_acerto = fp.id_acerto
  JOIN kavri_pec.acerto_nota_fiscal anf ON anf.id_acerto = a.id_acerto
  JOIN kavri_mat.nota_entrada n ON n.sequencial_nota_entrada = anf.sequencial_nota_entrada
  LEFT JOIN kavri_mat.categoria_nota_entrada cat ON cat.id_categoria_nota_entrada = n.id_categoria_nota_entrada
 WHERE fp.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)";

// What an advance was compensated with and reimbursed by; the advance's balance.
constexpr const char* kSqlTotal = R"(/*PRG #4044*/
WITH adiantamento AS (
    SELECT t.* FROM kavri_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = :CHAVE AND t.origem = 'A' AND coalesce(t.situacao_aprovacao, 'N') <> 'R'
       AND NOT EXISTS (SELECT 1 FROM kavri_ven.adiantamento_viagem av
                        WHERE av.sequencial_titulo_pagar = t.sequencial_titulo_pagar)),
empenhado AS (
    SELECT a.* FROM adiantamento a
     WHERE EXISTS (SELECT 1 FROM kavri_fin.custo_titulo_pagar c JOIN kavri_ger.empenho e ON e.codigo_empenho = c.codigo_empenho
                    WHERE c.sequencial_titulo_pagar = a.sequencial_titulo_pagar)),
movimento AS (
    /* TITULOS RESARCIDOS */
    SELECT af.valor_adiantamento AS valor_adiantamento, 0 AS compensado,
           r.valor - pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber, kavri.sysdate()) AS resarcido
      FROM empenhado a
      JOIN kavri_fin.adiantamento_fornecedor af ON af.sequencial_titulo_pagar = a.sequencial_titulo_pagar
      JOIN kavri_fin.adiantamento_resarcimento ar ON ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
      JOIN kavri_fin.titulo_receber r ON r.sequencial_titulo_receber = ar.sequencial_titulo_receber
    UNION ALL
    /* COMPENSADOS */
    SELECT a.valor, v.valor_pago, 0
      FROM empenhado a JOIN kavri_mat.vencimentos_nota v ON v.sequencial_titulo_pagar = a.sequencial_titulo_pagar
    UNION ALL
    /* COMPENSADO COM OCORRENCIA */
    SELECT a.valor, a.valor - (SELECT coalesce(sum(v.valor_pago), 0) FROM kavri_mat.vencimentos_nota v
                                WHERE v.sequencial_titulo_pagar = a.sequencial_titulo_pagar), 0
      FROM adiantamento a
      JOIN kavri_fin.historico_ocorrencia h ON h.sequencial_titulo_pagar = a.sequencial_titulo_pagar
      JOIN kavri_fin.parametros p ON p.codigo_empresa = a.codigo_empresa AND p.ocorrencia_adiantamento = h.id_ocorrencia_pagar
     WHERE EXISTS (SELECT 1 FROM kavri_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = a.sequencial_titulo_pagar)
    UNION ALL
    /* COMPENSADOS COM UMA NOTA */
    SELECT a.valor, least(n.valor_total, a.valor), 0
      FROM empenhado a JOIN kavri_mat.nota_entrada n ON n.sequencial_nota_entrada = a.sequencial_nota_entrada
     WHERE NOT EXISTS (SELECT 1 FROM kavri_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = a.sequencial_titulo_pagar)
    UNION ALL
    /* COMPENSADOS TIPO BAIXA */
    SELECT t.valor, pa.valor_pago, 0
      FROM kavri_fin.titulo_pagar t
      JOIN kavri_fin.pagamento_tit_com_adiantamento pa ON pa.sequencial_titulo_adiantamento = t.sequencial_titulo_pagar
     WHERE t.sequencial_titulo_pagar = :CHAVE)
SELECT valor_adiantamento, sum(compensado) AS t_compensado, sum(resarcido) AS t_resarcido,
       valor_adiantamento - (sum(compensado) + sum(resarcido)) AS saldo
  FROM movimento
 GROUP BY valor_adiantamento)";

constexpr const char* kSqlTipoBaixa = R"(/*PRG #4044*/
SELECT pa.*, t.numero_titulo, t.data_baixa, f.razao_social
  FROM kavri_fin.pagamento_tit_com_adiantamento pa
  JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = pa.sequencial_titulo_pagar
  LEFT JOIN kavri_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE pa.sequencial_titulo_adiantamento = :CHAVE)";

constexpr const char* kSqlTitulosAdiantamento = R"(/*PRG #4044*/
SELECT a.sequencial_titulo_pagar, a.numero_titulo, a.valor, a.data_baixa, a.codigo_fornecedor, f.razao_social,
       pa.valor_pago, sum(pa.valor_pago) OVER () AS total_pago
  FROM kavri_fin.pagamento_tit_com_adiantamento pa
  JOIN kavri_fin.titulo_pagar a ON a.sequencial_titulo_pagar = pa.sequencial_titulo_adiantamento
  LEFT JOIN kavri_mat.fornecedor f ON f.codigo_fornecedor = a.codigo_fornecedor
 WHERE pa.sequencial_titulo_pagar = :sequencial_titulo_pagar
 ORDER BY a.sequencial_titulo_pagar)";

constexpr const char* kSqlHistoricoCancelamentoPagFor = R"(/*PRG #4044*/
SELECT h.sequencial_titulo_pagar, pe.numero_pagamento, h.data_pagamento, m.modalidade_pagamento,
       CASE h.retorno WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' WHEN 'F' THEN 'Finalizado'
       END AS retorno,
       CASE WHEN extract(year FROM h.data_baixa) < 1900 THEN NULL ELSE h.data_baixa END AS data_baixa, h.usuario, h.data
  FROM kavri_fin.historico_cancelamento_pagfor h
  LEFT JOIN kavri_fin.pagamento_eletronico pe ON pe.sequencial_pagamento = h.sequencial_pagamento
  LEFT JOIN kavri_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = h.id_titulo_pagar_modalidade
 WHERE h.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY h.data DESC)";

constexpr const char* kSqlHistoricoCancelamento = R"(/*PRG #4044*/
SELECT data_criacao, data, usuario, valor
  FROM kavri_fin.historico_cancelamento_liquida
 WHERE tipo = 'P' AND id_documento = :sequencial_titulo
 ORDER BY data_criacao DESC)";

constexpr const char* kSqlHistoricoAprovacao = R"(/*PRG #4044*/
SELECT tipo, usuario, data FROM (
    SELECT 1 AS ordem, 'Criação' AS tipo, t.usuario_criacao AS usuario, t.data_criacao AS data
      FROM kavri_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = :chave
    UNION ALL
    SELECT a.id_titulo_pagar_aprovacao, CASE a.tipo WHEN 'V' THEN 'Visto' WHEN 'A' THEN 'Aprovação'
                                                    WHEN 'R' THEN 'Redirecionada' WHEN 'N' THEN 'Não Aprovado'
                                                    ELSE 'Pendente' END, a.usuario, a.data
      FROM kavri_fin.titulo_pagar_aprovacao a WHERE a.sequencial_titulo_pagar = :chave) h
 ORDER BY ordem, data)";

constexpr const char* kSqlParametros = R"(/*PRG #4044*/
SELECT max(coalesce(p.qtde_aprovacao_financeira, 1)) AS qtde_aprovacao_financeira
  FROM kavri_fin.parametros p
 WHERE p.codigo_empresa = :codigo_empresa OR coalesce(CAST(:codigo_empresa AS integer), 0) = 0)";

const QString kLiquidado = QStringLiteral("Liquidado");
const QString kMoedaNacional = QStringLiteral("Moeda Nacional");

QString sufixo(const db::Field& cifra) { return QStringLiteral(" (") + QString::fromStdString(cifra.AsString()) + QStringLiteral(") "); }

ui::DBGrid* grade(QWidget* pai, const char* nome, ui::DataSource* fonte,
                  std::initializer_list<std::pair<const char*, const char*>> colunas) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->SetDataSource(fonte);
    g->setReadOnly(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (auto [campo, titulo] : colunas) g->Model()->addColumn(ui::ColumnOf(QString::fromLatin1(campo), QString::fromUtf8(titulo)));
    return g;
}

void formata(db::Query& q, std::initializer_list<const char*> campos, const char* formato) {
    for (const char* c : campos)
        if (db::Field* f = q.FindField(c)) f->DisplayFormat = formato;
}

// A label and a value on one line of a totals panel: the amount right beside its label, the panel's
// spare width after them.
ui::DBText* valor(QGridLayout* g, int linha, QLabel* rotulo, ui::DataSource* fonte, const char* campo) {
    auto* t = new ui::DBText(g->parentWidget());
    t->SetDataSource(fonte);
    t->SetDataField(QString::fromLatin1(campo));
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setMinimumWidth(90);
    g->addWidget(rotulo, linha, 0);
    g->addWidget(t, linha, 1);
    g->setColumnStretch(2, 1);
    return t;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::MontaPaineis() {
    struct Consulta {
        db::Query* q;
        const char* nome;
        const char* sql;
    };
    for (const Consulta& c : {Consulta{&Q_BaixaTitulo, "Q_Baixa", kSqlBaixa}, {&Q_ConfigKavri, "Q_ConfigKavri", kSqlConfigKavri},
                              {&Q_Resumo, "Q_Resumo", kSqlResumo}, {&Q_NotaEntrada, "Q_NotaEntrada", kSqlNotaEntrada},
                              {&Q_Total, "Q_Total", kSqlTotal}, {&Q_TipoBaixa, "Q_TipoBaixa", kSqlTipoBaixa},
                              {&Q_TitulosAdiantamento, "Q_TitulosAdiantamento", kSqlTitulosAdiantamento},
                              {&Q_HistoricoCancelamentoPagFor, "Q_HistoricoCancelamentoPagFor", kSqlHistoricoCancelamentoPagFor},
                              {&Q_HistoricoCancelamento, "Q_HistoricoCancelamento", kSqlHistoricoCancelamento},
                              {&Q_HistoricoAprovacao, "Q_HistoricoAprovacao", kSqlHistoricoAprovacao},
                              {&Q_Parametros, "Q_Parametros", kSqlParametros}}) {
        c.q->Name = c.nome;
        c.q->SetDatabaseName(kDataBase);
        c.q->SQL().SetText(c.sql);
    }
    sql_baixa = kSqlBaixa;
    Q_Baixa = &Q_BaixaTitulo;
    ConsultasDoTitulo[cpHistoricoCancelamentoPagFor] = {&Q_HistoricoCancelamentoPagFor, "SEQUENCIAL_TITULO_PAGAR"};

    Q_BaixaTitulo.AfterOpen = [this](db::Query& q) { Q_BaixaAfterOpen(q); };
    Q_Resumo.AfterOpen = [](db::Query& q) {
        formata(q, {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"}, ",0.00");
    };
    Q_NotaEntrada.BeforeOpen = [this](db::Query& q) { q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Chave()); };
    Q_NotaEntrada.AfterOpen = [this](db::Query& q) {
        formata(q, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}, ",0.00");
        B_AnexosNotaEntrada->setEnabled(!q.IsEmpty());
    };
    Q_NotaEntrada.AfterScroll = [this](db::Query& q) { B_AnexosNotaEntrada->setEnabled(!q.IsEmpty()); };
    Q_NotaEntrada.AfterClose = [this](db::Query&) { B_AnexosNotaEntrada->setEnabled(false); };
    const auto totais = [](db::Query& q) {
        formata(q, {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"}, "##,###,##0.00");
    };
    Q_Total.AfterOpen = totais;
    Q_HistoricoAprovacao.AfterOpen = totais;
    Q_TipoBaixa.AfterOpen = [](db::Query& q) { formata(q, {"VALOR_PAGO"}, ",0.00"); };
    Q_TitulosAdiantamento.AfterOpen = [](db::Query& q) {
        formata(q, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, ",0.00;-,0.00");
    };
    Q_HistoricoCancelamento.AfterOpen = [](db::Query& q) { formata(q, {"VALOR"}, "##,###,##0.00"); };
    Q_Parametros.BeforeOpen = [this](db::Query& q) {
        q.ParamByName("codigo_empresa").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").AsValue());
    };

    auto* DS_Baixa = new ui::DataSource(this, &Q_BaixaTitulo);
    auto* DS_Resumo = new ui::DataSource(this, &Q_Resumo);
    auto* DS_NotaEntrada = new ui::DataSource(this, &Q_NotaEntrada);
    auto* DS_Total = new ui::DataSource(this, &Q_Total);

    // "Histórico Pagamento": the settlements above the totals panels.
    DBGrid1 = grade(TabSheet3, "DBGrid1", DS_Baixa,
                    {{"CONCILIADO", "Conc."}, {"DATA", "Data"}, {"TIPO_BAIXA", "Tipo"}, {"CIFRA", "Moeda"},
                     {"VALOR_BRUTO", "Bruto"}, {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"},
                     {"VALOR_LIQUIDO", "Líquido"}, {"VALOR_COTACAO", "Cotação"}, {"CODIGO_BANCO", "Banco"},
                     {"CODIGO_AGENCIA", "Agência"}, {"NUMERO_CONTA", "Conta"}, {"SITUACAO", "Situação"},
                     {"DOCUMENTO", "Documento"}, {"OBSERVACAO", "Observações"}, {"USUARIO", "Usuário"},
                     {"DATA_CRIACAO", "Data Criação"}, {"DESCRICAO_ORIGEM_LANCAMENTO", "Origem"}});
    // A reversal in red.
    DBGrid1->Model()->RowTextColour = [this](int row) -> std::optional<QColor> {
        const db::Field* estorno = Q_BaixaTitulo.Active() ? Q_BaixaTitulo.FindField("ESTORNO") : nullptr;
        if (!estorno || row < 0 || row >= Q_BaixaTitulo.RecordCount()) return std::nullopt;
        return db::ToInteger(Q_BaixaTitulo.ValueAt(row, estorno->Index())) == 1 ? QColor(Qt::red) : QColor(Qt::black);
    };
    b_imprimir = new QToolButton(TabSheet3);
    b_imprimir->setObjectName(QStringLiteral("b_imprimir"));
    b_imprimir->setText(QStringLiteral("Im&prime"));
    b_imprimir->setToolTip(QStringLiteral("Imprime Histórico Pagamento"));
    MenuItem6 = new QAction(QStringLiteral("Imprime"), this);
    MenuItem6->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->addAction(MenuItem6);
    Liga(b_imprimir, this, &TF_Titulo_Pagar_Detalhe::b_imprimirClick);
    Liga(MenuItem6, this, &TF_Titulo_Pagar_Detalhe::MenuItem6Click);
    auto* historico = static_cast<QVBoxLayout*>(TabSheet3->layout());
    historico->insertWidget(0, DBGrid1, 1);
    historico->insertWidget(1, b_imprimir);

    (new QVBoxLayout(pLegenda))->addWidget(new QLabel(QStringLiteral("Liquidação\nEstorno"), pLegenda));
    auto* nacional = new QGridLayout(pMoedaNacional);
    lbMoedaNacional = new QLabel(kMoedaNacional, pMoedaNacional);
    lbMoedaNacional->setObjectName(QStringLiteral("lbMoedaNacional"));
    nacional->addWidget(lbMoedaNacional, 0, 0, 1, 2);
    valor(nacional, 1, new QLabel(QStringLiteral("Original")), DS_TituloPagar, "VALOR_TITULO");
    valor(nacional, 2, new QLabel(QStringLiteral("Atualizado")), DS_TituloPagar, "VALOR_ATUALIZADO");
    LbNacional = new QLabel(kLiquidado);
    LbEstrangeira1 = new QLabel(kLiquidado);
    LbEstrangeira2 = new QLabel(kLiquidado);
    DBTextLiquidadoN = valor(nacional, 3, LbNacional, DS_Resumo, "VALOR_LIQUIDADO_N");
    DBTextLiquidado1 = valor(nacional, 4, LbEstrangeira1, DS_Resumo, "VALOR_LIQUIDADO1_E");
    DBTextLiquidado2 = valor(nacional, 5, LbEstrangeira2, DS_Resumo, "VALOR_LIQUIDADO2_E");
    DBText11 = valor(nacional, 6, new QLabel(QStringLiteral("Em Aberto")), DS_Baixa, "VALOR_ABERTO");
    auto* cotacao = new QGridLayout(pCotacao);
    cotacao->addWidget(new QLabel(QStringLiteral("Cotação")), 0, 0, 1, 2);
    valor(cotacao, 1, new QLabel, DS_TituloPagar, "VALOR_CAMBIO");
    valor(cotacao, 2, new QLabel, DS_TituloPagar, "COTACAO_HOJE");
    auto* estrangeira = new QGridLayout(pMoedaEstrangeira);
    estrangeira->addWidget(lbMoedaEstrangeira, 0, 0, 1, 2);
    valor(estrangeira, 1, new QLabel, DS_TituloPagar, "VALOR_TOTAL");
    valor(estrangeira, 2, new QLabel, DS_TituloPagar, "VALOR_ATUALIZADO_DOLAR");
    valor(estrangeira, 3, new QLabel, DS_TituloPagar, "VALOR_LIQUIDO_DOLAR");

    // "Nota Entrada" / "Compensação".
    auto* total = new QGridLayout(p_Total);
    valor(total, 0, new QLabel(QStringLiteral("Valor Título")), DS_Total, "VALOR_ADIANTAMENTO");
    valor(total, 1, new QLabel(QStringLiteral("Compensado")), DS_Total, "T_COMPENSADO");
    valor(total, 2, new QLabel(QStringLiteral("Ressarcido")), DS_Total, "T_RESARCIDO");
    valor(total, 3, new QLabel(QStringLiteral("Saldo")), DS_Total, "SALDO");
    DBGrid5 = grade(GroupBoxNotaEntrada, "DBGrid5", DS_NotaEntrada,
                    {{"NOTA_ENTRADA", "Nota Entrada"}, {"ESPECIE", "Espécie"}, {"SERIE", "Série"},
                     {"DATA_ENTRADA", "Data Entrada"}, {"DATA_EMISSAO", "Data Emissão"}, {"DESC_CATEGORIA", "Categoria"},
                     {"VALOR_TOTAL", "Valor Total"}, {"VALOR_PAGO", "Valor Pago"},
                     {"ADIANTAMENTO", "Valor Adiantamento"}, {"ORDEM_COMPRA", "Ordem Compra"}});
    SpeedButton6 = new QToolButton(GroupBoxNotaEntrada);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(QStringLiteral("&Vencimentos"));
    B_AnexosNotaEntrada = new QToolButton(GroupBoxNotaEntrada);
    B_AnexosNotaEntrada->setObjectName(QStringLiteral("B_AnexosNotaEntrada"));
    B_AnexosNotaEntrada->setText(QStringLiteral(" &Anexos"));
    B_AnexosNotaEntrada->setEnabled(false);
    Vencimentos1 = new QAction(QStringLiteral("Vencimentos"), this);
    DBGrid5->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid5->addAction(Vencimentos1);
    Liga(SpeedButton6, this, &TF_Titulo_Pagar_Detalhe::SpeedButton6Click);
    Liga(Vencimentos1, this, &TF_Titulo_Pagar_Detalhe::Vencimentos1Click);
    Liga(B_AnexosNotaEntrada, this, &TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick);
    auto* nota = new QGridLayout(GroupBoxNotaEntrada);
    nota->addWidget(DBGrid5, 0, 0, 3, 1);
    nota->addWidget(SpeedButton6, 0, 1);
    nota->addWidget(B_AnexosNotaEntrada, 1, 1);
    (new QVBoxLayout(GroupBoxTipoBaixa))
        ->addWidget(grade(GroupBoxTipoBaixa, "DBGridTipoBaixa", new ui::DataSource(this, &Q_TipoBaixa),
                          {{"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"NUMERO_TITULO", "Número"},
                           {"RAZAO_SOCIAL", "Fornecedor"}, {"DATA_BAIXA", "Data Baixa"}, {"VALOR_PAGO", "Valor Pago"}}));

    auto* adiantamentos = new QVBoxLayout(tabTitulosAdiantamento);
    auto* DS_TitulosAdiantamento = new ui::DataSource(this, &Q_TitulosAdiantamento);
    adiantamentos->addWidget(grade(tabTitulosAdiantamento, "DBGridTitulosAdiantamento", DS_TitulosAdiantamento,
                                   {{"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"NUMERO_TITULO", "Número Título"},
                                    {"VALOR", "Valor Título"}, {"DATA_BAIXA", "Data Baixa"},
                                    {"RAZAO_SOCIAL", "Fornecedor"}, {"VALOR_PAGO", "Valor Pago"}}));
    auto* totalPago = new QGridLayout;
    valor(totalPago, 0, new QLabel(QStringLiteral("Total Pago")), DS_TitulosAdiantamento, "TOTAL_PAGO");
    adiantamentos->addLayout(totalPago);

    (new QVBoxLayout(TabSheet7))
        ->addWidget(grade(TabSheet7, "DBGridCancelamentoPagFor", new ui::DataSource(this, &Q_HistoricoCancelamentoPagFor),
                          {{"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"NUMERO_PAGAMENTO", "Número Pagamento"},
                           {"DATA_PAGAMENTO", "Data Pagamento"}, {"MODALIDADE_PAGAMENTO", "Modalidade"},
                           {"RETORNO", "Retorno"}, {"DATA_BAIXA", "Data Baixa"}, {"USUARIO", "Usuário"},
                           {"DATA", "Data"}}));
    (new QVBoxLayout(tbHistoricoCancelamentoBaixa))
        ->addWidget(grade(tbHistoricoCancelamentoBaixa, "DBGridCancelamentoBaixa",
                          new ui::DataSource(this, &Q_HistoricoCancelamento),
                          {{"DATA_CRIACAO", "Cancelamento"}, {"USUARIO", "Usuário"}, {"DATA", "Baixa"},
                           {"VALOR", "Valor"}}));
    (new QVBoxLayout(tbsHistoricoAprovacao))
        ->addWidget(grade(tbsHistoricoAprovacao, "DBGridAprovacao", new ui::DataSource(this, &Q_HistoricoAprovacao),
                          {{"TIPO", "Tipo"}, {"USUARIO", "Usuário"}, {"DATA", "Data"}}));
}

// The panels' datasets for the shown title: totals, settlements, summary, quotations, approvals, invoices.
void TF_Titulo_Pagar_Detalhe::AbrePaineis() {
    const db::Value chave = Chave();
    formata(*MainTable, {"VALOR_TITULO", "VALOR_ATUALIZADO", "VALOR_TOTAL", "VALOR_ATUALIZADO_DOLAR", "VALOR_LIQUIDO_DOLAR"},
            "##,###,##0.00");
    ReabreComChave(Q_Total, "CHAVE");
    ReabreComChave(Q_ConfigKavri, "sequencial_titulo_pagar");
    LegendasDaMoeda();
    ReabreBaixa(sql_baixa);
    b_imprimir->setEnabled(!Q_BaixaTitulo.IsEmpty());
    Q_Resumo.Close();
    Q_Resumo.ParamByName("sequencial").SetValue(chave);
    Q_Resumo.ParamByName("moeda_internacional1").SetValue(Q_ConfigKavri.FieldByName("MOEDA_INTERNACIONAL1").AsValue());
    Q_Resumo.ParamByName("moeda_internacional2").SetValue(Q_ConfigKavri.FieldByName("MOEDA_INTERNACIONAL2").AsValue());
    Q_Resumo.Open();
    Q_Cotacao.Close();
    Q_Cotacao.Open();
    Q_Parametros.Close();
    Q_Parametros.Open();
    ReabreComChave(Q_HistoricoAprovacao, "chave");
    MostraAba(tbsHistoricoAprovacao, Q_Parametros.FieldByName("QTDE_APROVACAO_FINANCEIRA").AsInteger() > 1);
    Q_NotaEntrada.Close();
    Q_NotaEntrada.Open();
    ReabreComChave(Q_TipoBaixa, "CHAVE");
}

// The conversion, advance-title and cancelled-settlement panels, and the origin's own layout.
void TF_Titulo_Pagar_Detalhe::AbrePaineisFinais() {
    desvinculaNotas_ = false;
    AbreConversao();
    ReabreComChave(Q_TitulosAdiantamento, "sequencial_titulo_pagar");
    MostraAba(tabTitulosAdiantamento, !Q_TitulosAdiantamento.IsEmpty());
    ReabreComChave(Q_HistoricoCancelamento, "sequencial_titulo");
    MostraCamposDaOrigem();
}

void TF_Titulo_Pagar_Detalhe::ReabreBaixa(const std::string& sql) {
    Q_BaixaTitulo.Close();
    Q_BaixaTitulo.SQL().SetText(sql);
    Q_BaixaTitulo.ParamByName("sequencial").SetValue(Chave());
    Q_BaixaTitulo.ParamByName("HOJE").SetAsDate(ui::fromQDateTime(DataHoraServidor()).DatePart());
    Q_BaixaTitulo.Open();
}

void TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen(db::Query& q) {
    formata(q, {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO", "VALOR_COTACAO"},
            "##,###,##0.00");
    formata(q, {"VALOR_LIQUIDADO"}, "##,###,##0.00");
    if (q.IsEmpty()) {
        DBText11->SetDataSource(DS_TituloPagar);
        DBText11->SetDataField(QStringLiteral("VALOR_ATUALIZADO"));
    } else {
        DBText11->SetDataSource(DBGrid1->GetDataSource());
        DBText11->SetDataField(QStringLiteral("VALOR_ABERTO"));
    }
}

// The currency captions of the payment history: one symbol suffix each, the foreign lines the settlements need.
void TF_Titulo_Pagar_Detalhe::LegendasDaMoeda() {
    RestauraLegendas();
    db::Query c(kDataBase);
    c.SQL().SetText(kSqlCifras);
    c.ParamByName("moeda_internacional1").SetValue(Q_ConfigKavri.IsEmpty() ? db::Value{} : Q_ConfigKavri.FieldByName("MOEDA_INTERNACIONAL1").AsValue());
    c.ParamByName("moeda_internacional2").SetValue(Q_ConfigKavri.IsEmpty() ? db::Value{} : Q_ConfigKavri.FieldByName("MOEDA_INTERNACIONAL2").AsValue());
    c.Open();
    const auto linhas = [this](bool primeira, bool segunda) {
        LbEstrangeira1->setVisible(primeira);
        DBTextLiquidado1->setVisible(primeira);
        LbEstrangeira2->setVisible(segunda);
        DBTextLiquidado2->setVisible(segunda);
    };
    if (c.IsEmpty()) {
        linhas(false, false);
        return;
    }
    lbMoedaNacional->setText(kMoedaNacional + sufixo(c.FieldByName("CIFRA_NACIONAL")));
    lbMoedaEstrangeira->setText(QString::fromStdString(MainTable->FieldByName("CIFRA").AsString()));
    MostraPaineisDaMoeda();
    const db::Field& e1 = c.FieldByName("CIFRA_ESTRANGEIRA1");
    const db::Field& i1 = c.FieldByName("CIFRA_INTERNACIONAL1");
    const db::Field& i2 = c.FieldByName("CIFRA_INTERNACIONAL2");
    const std::int64_t conta = c.FieldByName("CONTA_MOEDA_INTERNACIONAL").AsInteger();
    if (e1.IsNull() && conta == 0 && i1.IsNull() && i2.IsNull()) {
        linhas(false, false);
        return;
    }
    if (conta != 1 && i1.IsNull() && i2.IsNull()) {
        LbEstrangeira1->setText(kLiquidado + sufixo(e1));
        linhas(true, false);
        return;
    }
    lbMoedaEstrangeira->setText(sufixo(i1));
    if (!i1.IsNull()) LbEstrangeira1->setText(kLiquidado + sufixo(i1));
    if (!i2.IsNull()) LbEstrangeira2->setText(kLiquidado + sufixo(i2));
    linhas(!i1.IsNull(), !i2.IsNull());
}

void TF_Titulo_Pagar_Detalhe::RestauraLegendas() {
    for (QLabel* l : {LbNacional, LbEstrangeira1, LbEstrangeira2}) l->setText(kLiquidado);
    lbMoedaNacional->setText(kMoedaNacional);
}

db::Money TF_Titulo_Pagar_Detalhe::ValorBaixadoSemModalidade() {
    ReabreBaixa(SubstituiTexto(QString::fromStdString(sql_baixa), QStringLiteral("/*FILTRO*/"),
                               QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"))
                    .toStdString());
    if (Q_BaixaTitulo.IsEmpty()) return {};
    db::Money soma;
    const int estorno = Q_BaixaTitulo.FieldByName("ESTORNO").Index();
    const int bruto = Q_BaixaTitulo.FieldByName("VALOR_BRUTO").Index();
    for (int r = 0; r < Q_BaixaTitulo.RecordCount(); ++r) {
        const db::Money v = db::ToMoney(Q_BaixaTitulo.ValueAt(r, bruto));
        soma = db::ToInteger(Q_BaixaTitulo.ValueAt(r, estorno)) == 0 ? soma + v : soma - v;
    }
    return soma;
}

void TF_Titulo_Pagar_Detalhe::b_imprimirClick() {
    if (!Q_BaixaTitulo.Active() || Q_BaixaTitulo.IsEmpty())
        MostraEPara(ui::MessageKind::Information, QStringLiteral("Não há Dados para Imprimir! "));
    TR_HistoricoPagamento relatorio(*MainTable, Q_BaixaTitulo, Q_Resumo,
                                    {.estrangeira = LbEstrangeira1->isVisibleTo(TabSheet3), .legendaNacional = LbNacional->text()});
    relatorio.Preview();
}

void TF_Titulo_Pagar_Detalhe::MenuItem6Click() {
    if (b_imprimir->isEnabled()) b_imprimir->click();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click() {
    if (!Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return;
    const db::Field& nota = Q_NotaEntrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA");
    if (nota.IsNull() || nota.AsInteger() < 1) return;
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada vencimentos(this);
    vencimentos.pb_Sequencial_Nota_Entrada = nota.AsInteger();
    ui::dialogs().execModal(vencimentos);
}

void TF_Titulo_Pagar_Detalhe::Vencimentos1Click() {
    if (SpeedButton6->isEnabled()) SpeedButton6Click();
}

}  // namespace kavri
