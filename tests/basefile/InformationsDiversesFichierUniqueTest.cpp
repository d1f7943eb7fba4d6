// The web information items outlive a whole-base file: each item keeps its list, its body, its
// classes and groups and its answers once the base is saved as a single file, closed and reopened,
// and in the converted base's own files.
#include <gtest/gtest.h>

#include <string>

#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/Stockage.h"
#include "tables/TvlChainesTexte.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "tables/web/TvlRelationsInternet.h"

using namespace tvl;

namespace {

// Fixture with a base on disk. Etat flattens the items into one string, so a single comparison
// covers texts, links and answers before saving, after reopening and after conversion.
class InformationsDiversesFichierUnique : public essai::BaseSurDisque {
protected:
    // The handlers go in after PreparerCoquille so that they are the ones in force during the
    // test: a message shown by the program fails it, and a yes/no/cancel question gets No.
    void SetUp() override {
        PreparerCoquille();
        CoquilleDonnees.AfficherMessage = [](const std::string& t, const std::string&) { ADD_FAILURE() << t; };
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
    }
    // Every item as "title|list|body|classes|groups|answers", in title order.
    static std::string Etat() {
        std::string s;
        TTableStockage* t = UniteInformationsDiverses().Table();
        for (bool ok = StockageAllerAuPremier(t, 4); ok; ok = StockageAllerAuSuivant(t, 4)) {
            const uint32_t info = StockageNumeroRecordCourant(t);
            const InformationDiverse r = InformationDiverseCourante();
            std::string liste, corps;
            EnumereDonnerNom(r.NumeroEnumere, liste);
            RecupererTexteChaine(r.CorpsMessage, corps);
            s += r.Titre.Texte() + "|" + liste + "|" + corps + "|";
            for (uint32_t c : ClassesDeInformationDiverse(info)) s += LireEnregistrement<Classe>(c)->Nom.Texte() + ",";
            s += "|";
            for (uint32_t g : GroupesDeInformationDiverse(info)) s += LireEnregistrement<Groupe>(g)->Nom.Texte() + ",";
            s += "|";
            // The answers table is walked whole and filtered on the item; returning false keeps
            // the walk going, so both answers of one item are collected.
            ParcourirNumeros(UniteReponsesQuestionnaire().Table(), [&] {
                const ReponseQuestionnaire& a = ReponseQuestionnaireCourante();
                if (a.InfoDiverse != info) return false;
                std::string texte;
                // Text number 0 means no text, and the field then prints empty, as in MARTIN:6::1.
                if (a.ReponseTextuelle) RecupererTexteChaine(a.ReponseTextuelle, texte);
                s += LireEnregistrement<Eleve>(a.Eleve)->Nom.Texte() + ":" + std::to_string(a.ReponseEnumere[0]) + ":" + texte + ":" +
                     std::to_string(a.ReponseSurInternet) + ",";
                return false;
            });
            s += "\n";
            // The reads above may move the table's current record, and the step to the next item
            // starts from it, so the walk is put back on this item first.
            StockageAllerAuRecord(t, info);
        }
        return s;
    }
};

TEST_F(InformationsDiversesFichierUnique, InformationsEtReponsesRouvertes) {
    choix = Chemin("b.TVL");
    ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
    // The dates below are offsets in days from the calendar's first day, so the test does not
    // depend on the year the new base gets.
    const double debut = LireCalendrier().PremierJour;
    ASSERT_TRUE(CreerClasse("6Z"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(GroupesCreer("LATINZ"));
    const uint32_t groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
    uint32_t eleves[2];
    for (int i = 0; i < 2; ++i) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(i ? "DURAND" : "MARTIN");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        eleves[i] = StockageNumeroRecordCourant(UniteEleves().Table());
    }
    ASSERT_TRUE(EnumereCreer("Creneaux", true));
    const uint32_t liste = StockageNumeroRecordCourant(UniteEnumeres().Table());
    ASSERT_TRUE(CreerChoixReponse(liste, 1, "Lundi"));
    ASSERT_TRUE(CreerChoixReponse(liste, 2, "Mardi"));
    ASSERT_TRUE(InformationDiverseCreer(0, liste, "R\xE9union", "Quand ?", "La direction", kReponseListe, debut, debut, debut + 30, true,
                                        CreerTexteChaine("Venez nombreux."), 100));
    const uint32_t reunion = InformationDiverseCouranteNumero();
    ASSERT_TRUE(CreerRelationInfoDiverseClasse(classe, reunion));
    ASSERT_TRUE(RelationGroupeInfosDiversesCreer(reunion, groupe));
    // Choices are bits of the first byte, placed by choice number: 0x06 sets bits 1 and 2, Lundi
    // and Mardi, and prints as 6; 0x02 sets bit 1 alone.
    const uint8_t deux[7] = {0x06}, un[7] = {0x02};
    ASSERT_TRUE(ReponseQuestionnaireCreer(reunion, eleves[0], deux, debut + 3, 0, true));
    ASSERT_TRUE(ReponseQuestionnaireCreer(reunion, eleves[1], un, debut + 4, 0, false));
    ASSERT_TRUE(InformationDiverseCreer(0, 0, "Avis", "", "", kReponseTextuelle, debut, debut, debut + 363, false, 0, 200));
    const uint32_t avis = InformationDiverseCouranteNumero();
    const uint8_t aucun[7] = {};
    ASSERT_TRUE(ReponseQuestionnaireCreer(avis, eleves[1], aucun, debut + 5, CreerTexteChaine("Tr\xE8s bien"), true));
    // A deleted item leaves nothing behind to be written.
    ASSERT_TRUE(InformationDiverseCreer(0, 0, "Annul\xE9" "e", "", "", kReponseOuiNon, debut, debut, debut, false, 0, 100));
    // Creation leaves the new item current, so the answer attaches to it and the deletion that
    // follows removes that same item.
    ASSERT_TRUE(ReponseQuestionnaireCreer(InformationDiverseCouranteNumero(), eleves[0], un, debut, 0, false));
    InformationDiverseSupprimer();
    const std::string avant = Etat();
    // Avis comes first because the order is by title, though it was created second. With no list,
    // body, class or group, its five bars stand together before the answer.
    EXPECT_EQ(avant,
              "Avis|||||DURAND:0:Tr\xE8s bien:1,\n"
              "R\xE9union|Creneaux|Venez nombreux.|6Z,|LATINZ,|MARTIN:6::1,DURAND:2::0,\n");

    ASSERT_TRUE(EnregistrerFichierBase(Chemin("unique.TVL"), true));
    FermerBase();
    // Opening the single file writes the converted base to this path, so it must be set before
    // OuvrirBase; the last step opens that base.
    choix = Chemin("converti.TVL");
    OuvrirBase(Chemin("unique.TVL"), false);
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(Etat(), avant);
    // Two answers for the meeting and one for the notice. An answer left over from the deleted
    // item would make a fourth, which Etat could not show since it prints answers under existing
    // items.
    EXPECT_EQ(UniteReponsesQuestionnaire().Compter(), 3u);

    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("converti.TVL"), false));
    EXPECT_EQ(Etat(), avant);
}

} // namespace
