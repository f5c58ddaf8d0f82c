/*
 * Keeps receipt rows as lists of strings under a fixed list of column names and hands them to the
 * report through RowCount and Text. Layouts resolve names to indices with Coluna when they are
 * built. Rows are added with NovaLinha and filled with Define, which writes only the last row, so
 * each row is completed before the next is added.
 */
#include "ReciboTabela.h"

#include <stdexcept>

namespace kavri {

// The order here fixes the index Coluna returns, which every layout item stores.
ReciboTabela::ReciboTabela()
    : colunas_{QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("EMPRESA"), QStringLiteral("FILIAL"),
               QStringLiteral("ENDERECO_EMPRESA"), QStringLiteral("FAX"), QStringLiteral("INSCRICAO_ESTADUAL"),
               QStringLiteral("CGC_EMPRESA"), QStringLiteral("FIRMA"), QStringLiteral("VALOR"),
               QStringLiteral("EXTENSO"), QStringLiteral("IMPORTANCIA"), QStringLiteral("REFERENTE"), QStringLiteral("NUMERO_TITULO"),
               QStringLiteral("EMISSAO"), QStringLiteral("VENCIMENTO"), QStringLiteral("OBSERVACAO"),
               QStringLiteral("CIDADE_DATA"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"),
               QStringLiteral("ENDERECO_FORNECEDOR"), QStringLiteral("CIDADE_FORNECEDOR"), QStringLiteral("CGC"),
               QStringLiteral("FORMAS"), QStringLiteral("TITULOS"), QStringLiteral("OBSERVACOES"),
               QStringLiteral("FECHAMENTO"), QStringLiteral("ACRESCIMOS"), QStringLiteral("DESCONTOS"),
               QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
               QStringLiteral("CONTA"), QStringLiteral("UF"), QStringLiteral("FONE"), QStringLiteral("RECEBEMOS_DE"),
               QStringLiteral("DATA_VENCIMENTO_DESC"), QStringLiteral("VIA")} {}

int ReciboTabela::Coluna(const QString& nome) const {
    const int i = static_cast<int>(colunas_.indexOf(nome));
    if (i < 0) throw std::out_of_range("no receipt column " + nome.toStdString());
    return i;
}

void ReciboTabela::NovaLinha() {
    QStringList linha;
    // Each row gets one empty text per column, so any index from Coluna is in range for Text.
    for (qsizetype i = 0; i < colunas_.size(); ++i) linha.append(QString());
    linhas_.push_back(std::move(linha));
}

void ReciboTabela::Define(const QString& coluna, const QString& valor) { linhas_.back()[Coluna(coluna)] = valor; }

QString ReciboTabela::Valor(const QString& coluna) const { return linhas_.back().at(Coluna(coluna)); }

}  // namespace kavri
