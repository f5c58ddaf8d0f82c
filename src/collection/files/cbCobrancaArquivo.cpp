// TcbCobranca's remittance and return files: the dispatch to the bank of the
// titles or of the return file, and the file boundary.

#include "cbCobranca.h"

#include "cbCodePage.h"
#include "cbCodigos.h"
#include "cbLinhas.h"
#include "cbRegistro.h"

bool TcbCobranca::GerarRemessa()
{
    if (Titulos.Count() == 0)
        throw ECobranca("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste)
        TipoMovimento = tmRemessa;

    const std::string banco = FormatarCampo(Titulos[0].Cedente.ContaBancaria.Banco.Codigo(), 3, false, '0');
    const auto regra = LocalizarRegraBanco(banco, "GerarRemessa", kMsgArquivosIndisponiveis,
                                           kMsgGeracaoRemessaIndisponivel, banco);
    std::vector<std::string> remessa;
    const bool gerou = regra->GerarRemessa(*this, remessa);
    if (gerou)
        cbArquivo::GravarLinhasArquivo(NomeArquivo, remessa);
    return gerou;
}

bool TcbCobranca::LerRetorno()
{
    // The previous read's titles never outlive a read that fails or finds nothing.
    Titulos.Clear();
    std::vector<std::string> linhas;
    if (!cbArquivo::LerLinhasArquivo(NomeArquivo, linhas))
        throw ECobranca(FormatarMensagem("O arquivo %s não foi localizado", {NomeArquivo}));
    if (linhas.size() < 3)
        return false;

    const std::string& header = linhas.front();
    std::string banco;
    if (header.size() == 240) {
        LayoutArquivo = laCNAB240;
        if (header[142] != '2')
            throw ECobranca(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
        banco = header.substr(0, 3);
    } else if (header.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (header.compare(0, 19, "02RETORNO01COBRANCA") != 0)
            throw ECobranca(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
        banco = header.substr(76, 3);
    } else {
        LayoutArquivo = laOutro;
        throw ECobranca(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
    }
    TipoMovimento = tmRetorno;

    const std::string bancoMensagem = cbArquivo::Cp1252ParaUtf8(banco);
    const auto regra = LocalizarRegraBanco(bancoMensagem, "LerRetorno", kMsgArquivosIndisponiveis,
                                           kMsgProcessamentoRetornoIndisponivel, bancoMensagem);

    // The bank reads into a scratch collection; the file's number and date
    // change only once the whole file was read.
    TcbCobranca lido;
    lido.NomeArquivo = NomeArquivo;
    lido.NumeroArquivo = NumeroArquivo;
    lido.DataArquivo = DataArquivo;
    lido.LayoutArquivo = LayoutArquivo;
    lido.TipoMovimento = TipoMovimento;
    regra->LerRetorno(lido, linhas);

    Titulos = std::move(lido.Titulos);
    NumeroArquivo = lido.NumeroArquivo;
    DataArquivo = lido.DataArquivo;
    LayoutArquivo = lido.LayoutArquivo;
    return true;
}
