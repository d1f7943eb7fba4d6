#pragma once
// What the letter and SMS tests on the demonstration base set up before the user comes: a pupil's
// guardians who accept SMS or not, a letter template of a category.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl::essai_demo {

// Guardian 1 of the pupil accepts SMS on that mobile number; with none, no guardian does.
inline void AccepterSMSResponsables(uint32_t eleve, const char* numero) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    ASSERT_TRUE(e && e->Responsables);
    ASSERT_TRUE(SurEnregistrement(UniteResponsables(), e->Responsables, [&] {
        Responsables r = *LireEnregistrement<Responsables>(e->Responsables);
        for (BlocResponsable& b : r.R) b.AutorisationSMS = 0;
        if (numero) {
            r.R[0].AutorisationSMS = 1;
            r.R[0].TelPortable.Affecter(numero);
        }
        return ModifierResponsables(r);
    }));
}

// The first letter template of the category (-1: any) whose file is there, other than those of
// `sauf`; 0 when none.
inline uint32_t LettreTypeDeCategorie(int categorie, const std::vector<uint32_t>& sauf = {}) {
    TTableStockage* t = UniteLettresTypes().Table();
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
        const uint32_t n = StockageNumeroRecordCourant(t);
        const auto l = LireEnregistrement<LettreType>(n);
        if (std::find(sauf.begin(), sauf.end(), n) == sauf.end() && l && (categorie < 0 || l->Categorie == categorie) && l->FichierPresent) return n;
    }
    return 0;
}

// Guardian 1 receives letters and takes e-mail at that address (empty: no e-mail), guardian 2
// receives nothing.
inline void FamilleCourrier(uint32_t eleve, const std::string& email) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    ASSERT_TRUE(e && e->Responsables);
    ASSERT_TRUE(SurEnregistrement(UniteResponsables(), e->Responsables, [&] {
        Responsables r = *LireEnregistrement<Responsables>(e->Responsables);
        r.R[0].DestinataireCourrier = 1;
        r.R[0].AutorisationEmail = email.empty() ? 0 : 1;
        r.R[0].Email.Affecter(email);
        r.R[1].DestinataireCourrier = 0;
        r.R[1].AutorisationEmail = 0;
        r.R[1].Email.Affecter("");
        return ModifierResponsables(r);
    }));
}

// The ways of the letters recorded for that pupil.
inline std::vector<uint8_t> VoiesCourriers(uint32_t eleve) {
    std::vector<uint8_t> v;
    ParcourirNumeros(UniteCourriersEnvoyes().Table(), [&] {
        const CourrierEnvoye& c = CourrierEnvoyeCourant();
        if (c.Genre == 0 && c.Destinataire == eleve) v.push_back(c.Voie);
        return false;
    });
    return v;
}

} // namespace tvl::essai_demo
