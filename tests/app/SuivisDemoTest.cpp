// The follow-ups of the demonstration base: each absence, lateness and meal absence made by the
// program's own routines comes with its one empty follow-up and takes it when it goes; a pupil's
// deletion leaves no follow-up of his behind; the follow-ups come back whole from a save.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tables/personnes/Referentiels.h"
#include "BaseDemoEssai.h"
#include "admin/parameters/Parametres.h"
#include "basefile/CreationBase.h"
#include "basefile/NettoyageBase.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/AdministrationPourDonnees.h"
#include "foundation/DateHeure.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {
namespace {

using Cle = std::tuple<uint8_t, uint32_t>;

const char* TagDuGenreSuivi(uint8_t genre) {
    switch (genre) {
    case kSuiviAbsence: return ".ABE";
    case kSuiviRetard: return ".RET";
    case kSuiviAbsenceRepas: return ".ABR";
    default: return ".EVE";
    }
}

// Every follow-up by (kind, fact); and the follow-ups whose fact the base lacks.
struct EtatSuivis {
    std::map<Cle, uint32_t> ParFait;
    uint32_t Orphelins = 0, Total = 0;
};

EtatSuivis LireSuivis() {
    EtatSuivis e;
    ParcourirNumeros(UniteSuivis().Table(), [&] {
        const Suivi& s = SuiviCourant();
        ++e.Total;
        ++e.ParFait[{s.Genre, s.Reference}];
        TUniteTable* fait = UniteParTag(TagDuGenreSuivi(s.Genre));
        uint8_t octet = 0;
        if (s.Genre != kSuiviEvenement && !(fait && StockageLireRecord(fait->Table(), s.Reference, &octet, 1))) ++e.Orphelins;
        return false;
    });
    return e;
}

class SuivisDemo : public essai_demo::BaseDemoOuverte {};

TEST_F(SuivisDemo, ChaqueFaitAvecSonSuiviEtSansLui) {
    const EtatSuivis avant = LireSuivis();
    EXPECT_EQ(avant.Orphelins, 0u) << "every follow-up read names a fact of the base";
    uint32_t eleve = 0;
    ParcourirNumeros(UniteAbsences().Table(), [&] { return (eleve = AbsenceCourante().Eleve) != 0; });
    ASSERT_NE(eleve, 0u);
    double jour = PremiereDate() + 200;
    while (CalculerIndiceJourDate(jour) != 2) jour += 1;
    uint32_t place = 0;
    ASSERT_TRUE(EssayerConvertirDateEnPlace(jour, place));
    struct Cas {
        const char* Nom;
        uint8_t Genre;
        const char* Tag;
        bool (*Creer)(uint32_t eleve, uint32_t place, double jour);
        void (*Supprimer)();
    } cas[] = {
        {"absence", kSuiviAbsence, ".ABE", [](uint32_t e, uint32_t p, double) { return AbsenceCreer(e, 0, p + 1, p + 2, 0); },
         [] { ASSERT_TRUE(AbsenceSupprimer()); }},
        {"lateness", kSuiviRetard, ".RET", [](uint32_t e, uint32_t p, double) { return RetardCreer(e, p + 4, 0, 0, "", 5); },
         [] { ASSERT_TRUE(RetardSupprimer()); }},
        {"meal absence", kSuiviAbsenceRepas, ".ABR", [](uint32_t e, uint32_t, double j) { return CreerAbsenceRepas(e, 1, j); },
         [] { SupprimerAbsenceRepas(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(c.Creer(eleve, place, jour));
        TUniteTable& unite = *UniteParTag(c.Tag);
        const uint32_t fait = NumeroCourant(unite);
        const std::vector<uint32_t> suivis = SuivisDuFait(c.Genre, fait);
        ASSERT_EQ(suivis.size(), 1u);
        const auto suivi = LireEnregistrement<Suivi>(suivis.front());
        ASSERT_TRUE(suivi);
        EXPECT_FALSE(SuiviEstTraite(*suivi));
        EXPECT_EQ(LireSuivis().Total, avant.Total + 1);
        ASSERT_TRUE(StockageAllerAuRecord(unite.Table(), fait));
        c.Supprimer();
        EXPECT_EQ(LireSuivis().ParFait, avant.ParFait) << "its follow-up went with it";
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(SuivisDemo, LEleveSupprimeNeLaisseAucunSuivi) {
    // the pupil whose facts have the most follow-ups
    std::map<uint32_t, uint32_t> parEleve;
    ParcourirNumeros(UniteSuivis().Table(), [&] {
        const Suivi& s = SuiviCourant();
        uint32_t eleve = 0;
        if (s.Genre == kSuiviAbsence) eleve = LireEnregistrement<Absence>(s.Reference).value_or(Absence{}).Eleve;
        if (s.Genre == kSuiviRetard) eleve = LireEnregistrement<Retard>(s.Reference).value_or(Retard{}).Eleve;
        if (s.Genre == kSuiviAbsenceRepas) eleve = LireEnregistrement<AbsenceRepas>(s.Reference).value_or(AbsenceRepas{}).Eleve;
        if (eleve) ++parEleve[eleve];
        return false;
    });
    ASSERT_FALSE(parEleve.empty()) << "the base has follow-ups";
    auto plus = parEleve.begin();
    for (auto i = parEleve.begin(); i != parEleve.end(); ++i)
        if (i->second > plus->second) plus = i;
    const uint32_t total = LireSuivis().Total;
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), plus->first));
    SupprimerEleve();
    const EtatSuivis apres = LireSuivis();
    EXPECT_EQ(apres.Total, total - plus->second);
    EXPECT_EQ(apres.Orphelins, 0u);
}

TEST_F(SuivisDemo, SauveesPuisRelues) {
    const EtatSuivis avant = LireSuivis();
    const uint32_t compteur = UniteSuivis().Compteur();
    const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    ASSERT_TRUE(EnregistrerBase(0));
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    EXPECT_EQ(LireSuivis().ParFait, avant.ParFait);
    EXPECT_EQ(UniteSuivis().Compteur(), compteur);
}

// The next year's base keeps no follow-up of the absences and lateness it empties, nor of the
// pupil events: only the meal absences' stay, each with its meal absence.
TEST_F(SuivisDemo, LAnneeSuivanteNeGardeQueLesSuivisDesRepas) {
    const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    const std::string suivante = dossier.filePath("Suivante.TVL").toStdString();
    FermerBase();
    ::essai::GardeCrochet<AdministrationPourDonnees> administration(AdministrationDonnees);
    ::essai::GardeCrochet<CoquillePourDonnees> coquille(CoquilleDonnees);
    ::essai::GardeCrochet<OptionsNettoyage> nettoyage(OptionsNettoyageBase);
    AdministrationDonnees.ConstruireDepuisAnneePrecedente = [] {
        OptionsNettoyageBase.PremierJour = PremiereDate() + 365;
        return true;
    };
    CoquilleDonnees.ChoisirFichierEnregistrement = [suivante](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(suivante);
    };
    ASSERT_TRUE(OuvrirBase(chemin, true));
    const EtatSuivis apres = LireSuivis();
    EXPECT_EQ(apres.Orphelins, 0u);
    for (const auto& [cle, nombre] : apres.ParFait) EXPECT_EQ(std::get<0>(cle), kSuiviAbsenceRepas) << nombre;
    EXPECT_EQ(UniteAbsences().Compter() + UniteRetards().Compter(), 0u);
}

} // namespace
} // namespace tvl
