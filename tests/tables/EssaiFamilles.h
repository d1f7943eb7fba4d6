#pragma once
// A guardians record with a web access, for the tests and the stations of the web usage figures.
#include <cstdint>
#include <string>

#include "foundation/Codage.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlResponsable.h"

namespace essai {

// A guardians record "FAMILLE <login>" whose guardian 1 holds that web login and password, coded as
// the table keeps them; its record number, 0 when the table refuses it.
inline uint32_t FamilleAvecAccesInternet(const std::string& login, const std::string& motDePasse) {
    tvl::Responsables r;
    tvl::ResponsablesInitialiserEnregistrement(r);
    r.R[0].Nom.Affecter("FAMILLE " + login);
    if (!tvl::CreerResponsables(r)) return 0;
    tvl::Responsables image = tvl::ResponsablesCourant();
    image.R[0].LoginCrypte.Affecter(tvl::TLogin::Coder(login, "").substr(0, 36));
    image.R[0].MotDePasse.Affecter(tvl::TMotDePasse::Coder(motDePasse, "").substr(0, 16));
    if (!tvl::ModifierResponsables(image)) return 0;
    return tvl::StockageNumeroRecordCourant(tvl::UniteResponsables().Table());
}

} // namespace essai
