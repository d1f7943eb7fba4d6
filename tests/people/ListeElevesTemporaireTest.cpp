// La liste temporaire des élèves d'une classe ou d'un groupe, sur une période d'affichage au milieu
// de l'année : les élèves présents datés par la période, les absents marqués et datés par l'année
// (avec leur autre classe) quand les listes montrent toute l'année, sans ligne sinon ; un élève
// listé une fois ; les clés de tri, dont les options où un élève sans option passe en dernier.
#include <gtest/gtest.h>

#include <QComboBox>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "foundation/DateHeure.h"
#include "people/ListeElevesTemporaire.h"
#include "people/pupils/photos/EcnTrombinoscope.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"

namespace tvl {
namespace {

class ListeTemporaire : public ::testing::Test {
public:
    double d = 0; // premier jour de l'année
    uint32_t sixieme = 0, cinquieme = 0, latin = 0;
    uint32_t arnaud = 0, blanc = 0, colin = 0, dupont = 0;
    ContexteListeEleves c;

    static uint32_t Courant(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }

    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        CalendrierBase annee = LireCalendrier();
        annee.PremierJour = EncoderDate(2025, 9, 1);
        annee.DernierJour = EncoderDate(2026, 7, 4);
        EcrireCalendrier(annee);
        d = PremiereDateAnneeRelations();
        ASSERT_TRUE(CreerClasse("6A"));
        sixieme = Courant(UniteClasses());
        ASSERT_TRUE(CreerClasse("5B"));
        cinquieme = Courant(UniteClasses());
        ASSERT_TRUE(GroupesCreer("Latin"));
        latin = Courant(UniteGroupes());
        struct E {
            const char* nom;
            const char* prenom;
            uint32_t* numero;
            int annee;
        } eleves[] = {{"ARNAUD", "Zoe", &arnaud, 2013}, {"BLANC", "Louis", &blanc, 2012}, {"COLIN", "Anna", &colin, 2014},
                      {"DUPONT", "Marc", &dupont, 2011}};
        for (const E& e : eleves) {
            ASSERT_TRUE(CreerEleve(e.nom, e.prenom, sixieme, EncoderDate(e.annee, 3, 1)));
            *e.numero = Courant(UniteEleves());
        }
        // BLANC passe en 5B avant la période, COLIN pendant ; DUPONT n'arrive en 6A qu'après
        ASSERT_EQ(AffecterEleveALaClasse(blanc, cinquieme, d + 101, d + 364), ResultatPlacement::Fait);
        ASSERT_EQ(AffecterEleveALaClasse(colin, cinquieme, d + 181, d + 364), ResultatPlacement::Fait);
        ASSERT_EQ(AffecterEleveALaClasse(dupont, cinquieme, d, d + 299), ResultatPlacement::Fait);
        ASSERT_TRUE(GroupeAjouterEleve(arnaud, latin, d, d + 364));
        ASSERT_TRUE(GroupeAjouterEleve(colin, latin, d + 200, d + 364));
        ASSERT_TRUE(GroupeAjouterEleve(blanc, latin, d, d + 50));
        // la période d'affichage : du 120e au 240e jour
        AffichagePeriodes.Selection.DateDebut = d + 120;
        AffichagePeriodes.Selection.DateFin = d + 240;
        ListesElevesSurAnneeEntiere = true;
    }
    void TearDown() override {
        ListeElevesLiberer(c);
        AffichagePeriodes.Selection = {};
        ListesElevesSurAnneeEntiere = true;
        FermerBase();
    }

    // Les noms des lignes dans l'ordre de la liste.
    std::vector<std::string> Noms() const {
        std::vector<std::string> v;
        for (const auto& l : ListeElevesLignes(c)) v.push_back(l.Nom.Texte());
        return v;
    }
    LigneListeElevesTemporaire LigneDe(uint32_t eleve) const {
        for (const auto& l : ListeElevesLignes(c))
            if (ListeElevesNumeroEleve(l) == eleve) return l;
        ADD_FAILURE() << "no row for pupil " << eleve;
        return {};
    }
    void Trier(const std::string& colonne, bool decroissant = false) {
        c.ColonneTri = colonne;
        c.Decroissant = decroissant;
        ListeElevesCalculerTri(c);
    }
};

TEST_F(ListeTemporaire, ClassePresentsEtAbsents) {
    ListeElevesConstruire(c, kListeElevesClasses, {sixieme}, false);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"ARNAUD", "BLANC", "COLIN", "DUPONT"}));
    struct Cas {
        uint32_t eleve;
        bool absent, parti;
        double debut, fin;
        uint32_t autreClasse;
    } cas[] = {
        {arnaud, false, false, d + 120, d + 240, 0},
        // parti en 5B avant la période : absent, daté par l'année, avec sa classe de la période
        {blanc, true, true, d, d + 100, cinquieme},
        // parti pendant la période : présent jusqu'à son départ
        {colin, false, true, d + 120, d + 180, 0},
        // arrivé après la période : absent, sa classe de la période est la 5B
        {dupont, true, true, d + 300, 0, cinquieme},
    };
    for (const Cas& x : cas) {
        const LigneListeElevesTemporaire l = LigneDe(x.eleve);
        EXPECT_EQ(l.Absent != 0, x.absent) << l.Nom.Texte();
        EXPECT_EQ(l.PartiAvantFin != 0, x.parti) << l.Nom.Texte();
        EXPECT_EQ(l.Debut, x.debut) << l.Nom.Texte();
        if (x.fin != 0) { EXPECT_EQ(l.Fin, x.fin) << l.Nom.Texte(); }
        EXPECT_EQ(l.AutreClasse, x.autreClasse) << l.Nom.Texte();
    }
    // sans tous les élèves de l'année, les absents n'ont pas de ligne
    ListesElevesSurAnneeEntiere = false;
    ListeElevesConstruire(c, kListeElevesClasses, {sixieme}, false);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"ARNAUD", "COLIN"}));
}

TEST_F(ListeTemporaire, GroupeEtElevesListesUneFois) {
    ListeElevesConstruire(c, kListeElevesGroupes, {latin}, false);
    EXPECT_EQ(c.Genre, kListeElevesGroupes);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"ARNAUD", "BLANC", "COLIN"}));
    const LigneListeElevesTemporaire b = LigneDe(blanc), co = LigneDe(colin);
    EXPECT_TRUE(b.Absent);
    EXPECT_EQ(b.Debut, d);
    EXPECT_EQ(b.Fin, d + 50);
    EXPECT_EQ(b.AutreClasse, 0u) << "no other class in a group's list";
    EXPECT_FALSE(co.Absent);
    EXPECT_EQ(co.Debut, d + 200);
    EXPECT_EQ(co.Fin, d + 240);
    EXPECT_FALSE(co.PartiAvantFin) << "still in the group on the period's last day";
    ListesElevesSurAnneeEntiere = false;
    ListeElevesConstruire(c, kListeElevesGroupes, {latin}, false);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"ARNAUD", "COLIN"}));

    // deux classes choisies : chaque élève une fois
    ListesElevesSurAnneeEntiere = true;
    ListeElevesConstruire(c, kListeElevesClasses, {sixieme, cinquieme}, false);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"ARNAUD", "BLANC", "COLIN", "DUPONT"}));
    // depuis la sélection sans cours choisi : aucune ligne
    ListeElevesConstruire(c, kListeElevesClasses, {sixieme}, true);
    EXPECT_TRUE(Noms().empty());
}

TEST_F(ListeTemporaire, ClesDeTri) {
    ASSERT_TRUE(CreerMatiere("Histoire", "HG", 0, 0, false));
    const uint32_t histoire = Courant(UniteMatieres());
    ASSERT_TRUE(CreerMatiere("Allemand", "ALL", 0, 0, false));
    const uint32_t allemand = Courant(UniteMatieres());
    ASSERT_TRUE(CreerRelationMatiereEleve(histoire, arnaud, 1, false, 1));
    ASSERT_TRUE(CreerRelationMatiereEleve(allemand, colin, 1, false, 1));
    ASSERT_TRUE(CreerRelationMatiereEleve(histoire, dupont, 2, false, 1));
    ListeElevesConstruire(c, kListeElevesClasses, {sixieme}, false);
    struct Cas {
        const char* colonne;
        bool decroissant;
        std::vector<std::string> ordre;
    } cas[] = {
        {"ColNomEleve", false, {"ARNAUD", "BLANC", "COLIN", "DUPONT"}},
        {"ColNomEleve", true, {"DUPONT", "COLIN", "BLANC", "ARNAUD"}},
        {"ColPrenomEleve", false, {"COLIN", "BLANC", "DUPONT", "ARNAUD"}},
        {"ColPrenomEleve", true, {"ARNAUD", "DUPONT", "BLANC", "COLIN"}},
        {"ColDateNaissanceEleve", false, {"DUPONT", "BLANC", "ARNAUD", "COLIN"}},
        {"ColDateDebut", false, {"BLANC", "ARNAUD", "COLIN", "DUPONT"}},
        // la classe de la période : 5B avant 6A dans l'ordre des noms
        {"ColClasseEleve", false, {"BLANC", "COLIN", "DUPONT", "ARNAUD"}},
        // l'option de rang 1 : sans elle, en dernier, dans les deux sens
        {"1", false, {"COLIN", "ARNAUD", "BLANC", "DUPONT"}},
        {"1", true, {"ARNAUD", "COLIN", "BLANC", "DUPONT"}},
        {"2", false, {"DUPONT", "ARNAUD", "BLANC", "COLIN"}},
        // une colonne sans clé trie par le nom
        {"ColInconnue", false, {"ARNAUD", "BLANC", "COLIN", "DUPONT"}},
        {"13", false, {"ARNAUD", "BLANC", "COLIN", "DUPONT"}},
    };
    for (const Cas& x : cas) {
        Trier(x.colonne, x.decroissant);
        EXPECT_EQ(Noms(), x.ordre) << x.colonne << (x.decroissant ? " desc" : "");
    }
    // la position de la liste se garde et se reprend
    ASSERT_TRUE(StockageAllerAuPremier(c.Table, kIndexListeElevesTri));
    const uint32_t premiere = StockageNumeroRecordCourant(c.Table);
    ListeElevesSauverPosition(c);
    ASSERT_TRUE(StockageAllerAuDernier(c.Table, kIndexListeElevesTri));
    ASSERT_NE(StockageNumeroRecordCourant(c.Table), premiere);
    ListeElevesRestaurerPosition(c);
    EXPECT_EQ(StockageNumeroRecordCourant(c.Table), premiere);
}

TEST(ComboTitreEleve, TroisFaconsDansLOrdre) {
    QComboBox combo;
    combo.addItem("ancien");
    RemplirComboTitreEleve(&combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0).toStdString(), "Par nom");
    EXPECT_EQ(combo.itemText(1).toStdString(), "Par num\xC3\xA9ro national");
    EXPECT_EQ(combo.itemText(2).toStdString(), "Par moyenne");
}

} // namespace
} // namespace tvl
