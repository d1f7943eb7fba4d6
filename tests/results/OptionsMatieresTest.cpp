// The subjects options over the averages' school of the marks tests: the dialog's work table
// mirrors the level links of the averages table's columns, and each move writes the links and the
// columns, as the table rebuilt afterwards shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/LiensCoquille.h"
#include "marks/EcoleMoyennes.h"
#include "results/core/CalculResultats.h"
#include "results/graphs/FicheOptionGraphe.h"
#include "results/graphs/OptionsTableau.h"
#include "tables/notes/TableNiveauxMatieres.h"
#include "tables/notes/TableauResultats.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

class OptionsMatieresEcole : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        vue_ = VueRessourceCourante;
        VueRessourceCourante = 3;
        EtatTableauMoyennesCourant = &etat_;
        EtatTableauResultatsCourant = &etat_.Colonnes;
        ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
        niveau = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
        for (uint32_t m : {metaFR, metaMA, metaLAT}) ASSERT_TRUE(CreerRelationNiveauMetaMatiere(niveau, m));
        InitialiserOptionGraphe();
    }
    void TearDown() override {
        FinaliserOptionGraphe();
        TableauMoyennesLiberer();
        EtatTableauMoyennesCourant = nullptr;
        EtatTableauResultatsCourant = nullptr;
        VueRessourceCourante = vue_;
        essai::EcoleDesMoyennes::TearDown();
    }
    void Construire(const std::vector<uint32_t>& classes) {
        ChoisirPeriodeCalcul(2, 1);
        TableauMoyennesConstruire(classes, true);
        ConstruireTableNiveauxMatieres(
            {VueOptionsMatieres::TableauMoyennes, NiveauCommunClasses(classes), MetaMatieresColonnesTableauMoyennes()});
    }
    void Construire() { Construire({classe}); }
    // The entry of a reference subject.
    uint32_t Entree(uint32_t metaMatiere) {
        for (uint32_t e : EntreesNiveauxMatieres(kIndexNiveauxMatieresOrdre))
            if (LireEntreeNiveauMatiere(e).MetaMatiere == metaMatiere) return e;
        return 0;
    }
    // "M0=1" per link of the level in display order, " cache" when hidden.
    std::vector<std::string> Liens(uint32_t n) {
        std::vector<std::string> liens;
        EXPECT_TRUE(StockageAllerAuRecord(UniteNiveaux().Table(), n));
        NiveauParcourirMetaMatieres(
            [](void* d) {
                static_cast<std::vector<std::string>*>(d)->push_back(MetaMatiereCourante().Nom.Texte() + "=" +
                                                                     std::to_string(RelationNiveauMetaMatiereCourante().Ordre) +
                                                                     (RelationNiveauMetaMatiereCourante().Affichee ? "" : " cache"));
                return false;
            },
            &liens);
        return liens;
    }
    // The entries, shown first then by order, as "M0=1".
    std::vector<std::string> Entrees() {
        std::vector<std::string> v;
        for (uint32_t e : EntreesNiveauxMatieres(kIndexNiveauxMatieresOrdre)) {
            const TEntreeNiveauMatiere x = LireEntreeNiveauMatiere(e);
            const std::string nom = LireEnregistrement<MetaMatiere>(x.MetaMatiere)->Nom.Texte();
            v.push_back(nom + "=" + std::to_string(x.Ordre) + (x.Affichee ? "" : " cache"));
        }
        return v;
    }
    // The shown columns' services of the averages table, in display order.
    std::vector<uint32_t> ServicesAffiches() {
        std::vector<uint32_t> s;
        for (const TLigneTableauResultats& c : ColonnesAfficheesTableauResultats()) s.push_back(c.Service);
        return s;
    }

    TEtatTableauMoyennes etat_;
    int vue_ = 0;
    // the first level record, that classes of different levels share
    const uint32_t premierNiveau = 1;
    uint32_t niveau = 0;
};

// The table mirrors the links of the columns' reference subjects; a subject met in two columns
// (maths and its sub-services) gives one entry.
TEST_F(OptionsMatieresEcole, TableDesLiensDesColonnes) {
    ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(niveau, metaLAT));
    ASSERT_TRUE(RelationNiveauMetaMatiereModifierAffichage(false));
    Construire();
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"M0=1", "M1=2", "M2=3 cache"}));
    EXPECT_EQ(ServicesAffiches(), (std::vector<uint32_t>{FR, MA}));
    for (uint32_t e : EntreesNiveauxMatieres(kIndexNiveauxMatieresOrdre)) EXPECT_EQ(LireEntreeNiveauMatiere(e).Niveau, niveau);
    // no class: no entry
    ConstruireTableNiveauxMatieres({VueOptionsMatieres::TableauMoyennes, 0, {metaFR}});
    EXPECT_TRUE(EntreesNiveauxMatieres(kIndexNiveauxMatieresOrdre).empty());
}

// Moving every hidden subject keeps the orders; moving only some appends them after the shown
// ones, then the level is renumbered from 1; the rebuilt table's columns follow.
TEST_F(OptionsMatieresEcole, DeplacerToutesOuQuelquesMatieres) {
    Construire();
    MasquerEntreesNiveauxMatieres({Entree(metaFR), Entree(metaLAT)});
    EXPECT_EQ(Liens(niveau), (std::vector<std::string>{"M1=2", "M0=1 cache", "M2=3 cache"}));
    EXPECT_EQ(ServicesAffiches(), (std::vector<uint32_t>{MA})) << "the columns take the flag at once";
    AfficherEntreesNiveauxMatieres({Entree(metaLAT), Entree(metaFR)});
    EXPECT_EQ(Liens(niveau), (std::vector<std::string>{"M0=1", "M1=2", "M2=3"}));
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"M0=1", "M1=2", "M2=3"}));

    // hidden three, two of them shown again in list order: Latin then French, after none shown
    MasquerEntreesNiveauxMatieres({Entree(metaFR), Entree(metaMA), Entree(metaLAT)});
    AfficherEntreesNiveauxMatieres({Entree(metaLAT), Entree(metaFR)});
    const std::vector<std::string> liens = Liens(niveau);
    ASSERT_EQ(liens.size(), 3u);
    EXPECT_EQ(liens[0], "M2=1");
    EXPECT_EQ(liens[1], "M0=2");
    EXPECT_EQ(liens[2], "M1=3 cache");
    // the renumbering reached the entries through the links' event
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"M2=1", "M0=2", "M1=3 cache"}));
    Construire();
    EXPECT_EQ(ServicesAffiches(), (std::vector<uint32_t>{LAT, FR}));
}

// The arrows: the subject moved takes its neighbour's place, the links between them (here a link
// not in view) moving by one; a pair already in order changes nothing.
TEST_F(OptionsMatieresEcole, Reordonner) {
    ASSERT_TRUE(MetaMatieresCreer("M9", "Hors vue", 1));
    const uint32_t horsVue = NumeroCourant(UniteMetaMatieres());
    ASSERT_TRUE(CreerRelationNiveauMetaMatiere(niveau, horsVue));
    ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(niveau, horsVue));
    ASSERT_TRUE(RelationNiveauMetaMatiereModifierOrdre(3));
    ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(niveau, metaLAT));
    ASSERT_TRUE(RelationNiveauMetaMatiereModifierOrdre(4));
    Construire();
    EXPECT_EQ(Liens(niveau), (std::vector<std::string>{"M0=1", "M1=2", "M9=3", "M2=4"}));
    // Latin up over maths
    ReordonnerEntreesNiveauxMatieres(Entree(metaLAT), Entree(metaMA), true);
    EXPECT_EQ(Liens(niveau), (std::vector<std::string>{"M0=1", "M2=2", "M1=3", "M9=4"}));
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"M0=1", "M2=2", "M1=3"}));
    EXPECT_EQ(ServicesAffiches().front(), FR);
    // French down under Latin
    ReordonnerEntreesNiveauxMatieres(Entree(metaLAT), Entree(metaFR), false);
    EXPECT_EQ(Liens(niveau), (std::vector<std::string>{"M2=1", "M0=2", "M1=3", "M9=4"}));
    ReordonnerEntreesNiveauxMatieres(Entree(metaLAT), Entree(metaFR), true);
    EXPECT_EQ(Liens(niveau), (std::vector<std::string>{"M2=1", "M0=2", "M1=3", "M9=4"})) << "already in order";
    Construire();
    EXPECT_EQ(ServicesAffiches().front(), LAT);
}

// Classes of two levels: the links read and written are the first level record's; the missing links
// are created there.
TEST_F(OptionsMatieresEcole, DeuxNiveauxLiensDuPremier) {
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t autre = NumeroCourant(UniteClasses());
    ASSERT_TRUE(NiveauxCreer("CINQUIEME", true));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), autre));
    ASSERT_TRUE(ModifierNiveauClasse(NumeroCourant(UniteNiveaux())));
    ASSERT_EQ(NiveauCommunClasses({classe, autre}), 1u);
    ASSERT_NE(niveau, premierNiveau);
    ASSERT_TRUE(CreerRelationNiveauMetaMatiere(premierNiveau, metaMA));
    ASSERT_TRUE(RelationNiveauMetaMatiereModifierAffichage(false));
    Construire({classe, autre});
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"M0=2", "M2=3", "M1=1 cache"}));
    AfficherEntreesNiveauxMatieres({Entree(metaMA)});
    EXPECT_EQ(Liens(premierNiveau), (std::vector<std::string>{"M1=1", "M0=2", "M2=3"})) << "the subjects without link get theirs";
    EXPECT_EQ(Liens(niveau), (std::vector<std::string>{"M0=1", "M1=2", "M2=3"})) << "the classes' own level untouched";
}

// A subject in view without link (services made after the class's level) is offered shown, after
// the linked ones, as its columns are; the first change makes its link after the level's last one,
// and a hidden subject's link is made hidden.
TEST_F(OptionsMatieresEcole, MatieresSansLien) {
    for (uint32_t m : {metaMA, metaLAT}) {
        ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(niveau, m));
        SupprimerRelationNiveauMetaMatiere();
    }
    Construire();
    // without link the columns go by subject name: Latin before maths
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"M0=1", "M2=2", "M1=3"})) << "after the linked one, in column order";
    EXPECT_EQ(Liens(niveau), (std::vector<std::string>{"M0=1"})) << "nothing written by opening";
    MasquerEntreesNiveauxMatieres({Entree(metaMA)});
    EXPECT_EQ(Liens(niveau), (std::vector<std::string>{"M0=1", "M2=2", "M1=3 cache"}));
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"M0=1", "M2=2", "M1=3 cache"}));
    EXPECT_EQ(ServicesAffiches(), (std::vector<uint32_t>{FR, LAT}));
    Construire();
    EXPECT_EQ(ServicesAffiches(), (std::vector<uint32_t>{FR, LAT})) << "the table rebuilt from the links";
}

// The level renumbered elsewhere (subsystem 7): the entries take the new orders, and only theirs.
TEST_F(OptionsMatieresEcole, RenumerotationDuNiveauSuivie) {
    ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(niveau, metaFR));
    ASSERT_TRUE(RelationNiveauMetaMatiereModifierOrdre(30));
    Construire();
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"M1=2", "M2=3", "M0=30"}));
    NiveauRenumeroterMetaMatieres(niveau);
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"M1=1", "M2=2", "M0=3"}));
    // a link out of view, whose pair sorts just before an entry's, leaves that entry alone
    ASSERT_LT(premierNiveau, niveau);
    ASSERT_TRUE(CreerRelationNiveauMetaMatiere(premierNiveau, metaFR));
    ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(premierNiveau, metaFR));
    ASSERT_TRUE(RelationNiveauMetaMatiereModifierOrdre(40));
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"M1=1", "M2=2", "M0=3"}));
}

// The option byte: bit 0 always, then median, highest, lowest, rank.
TEST(OptionsTableauOctet, AllerRetour) {
    const bool garde[4] = {AfficherNoteMediane, AfficherNoteHaute, AfficherNoteBasse, AfficherClassement};
    for (uint8_t octet : {uint8_t(0x01), uint8_t(0x03), uint8_t(0x15), uint8_t(0x1F)}) {
        OptionsTableauDepuisOctet(octet);
        EXPECT_EQ(OctetOptionsTableau(), octet);
    }
    OptionsTableauDepuisOctet(0x0A);
    EXPECT_TRUE(AfficherNoteMediane);
    EXPECT_FALSE(AfficherNoteHaute);
    EXPECT_TRUE(AfficherNoteBasse);
    EXPECT_FALSE(AfficherClassement);
    AfficherNoteMediane = garde[0], AfficherNoteHaute = garde[1], AfficherNoteBasse = garde[2], AfficherClassement = garde[3];
}

} // namespace
