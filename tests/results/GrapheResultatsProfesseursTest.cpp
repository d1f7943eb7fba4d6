// The results-by-teacher graph: the twenty intervals of a list of averages, the teachers' colours,
// then the graph's data over the averages' school of the marks tests (tests/marks/EcoleMoyennes.h)
// with a level, a group service that pupils of two classes follow, and eight teachers of French
// whose graph is pictured.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/EtatFenetre.h"
#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "results/core/EcnAffResultatProfesseurGraphique.h"
#include "results/graphs/GrapheResultatsProfesseurs.h"
#include "results/graphs/RepartitionNotes.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

using essai::EmN;
using essai::kEmRien;

TListeNotes ListeDe(const std::vector<TNote>& valeurs) {
    TListeNotes l;
    ListeNotesInitialiser(l);
    for (TNote v : valeurs) ListeNotesAjouter(v, kNoteUn, false, false, false, kNoteVingt, false, l);
    return l;
}

// Intervals as "k:n" for every non-empty one.
std::string Intervalles(const TypeRepartitionNotes& r) {
    std::string s;
    for (int k = 0; k < kNombreIntervallesRepartition; ++k)
        if (r.Intervalles[size_t(k)]) s += (s.empty() ? "" : " ") + std::to_string(k) + ":" + std::to_string(r.Intervalles[size_t(k)]);
    return s;
}

TEST(RepartitionNotes, IntervallesBornesEtMoyenne) {
    struct Cas {
        const char* Nom;
        std::vector<TNote> Valeurs;
        bool Facultatif;
        int Basse, Haute;
        uint32_t PlusGrand;
        TNote Moyenne;
        const char* Attendus;
    };
    const Cas cas[] = {
        {"two whole marks", {EmN(12), EmN(15)}, false, 12, 15, 1, EmN(13, 50), "12:1 14:1"},
        {"20 counts in 19", {EmN(20), EmN(20), EmN(20)}, false, 20, 20, 3, EmN(20), "19:3"},
        {"12.50 in 12, highest rounded up", {EmN(12, 50), EmN(8)}, false, 8, 13, 1, EmN(10, 25), "8:1 12:1"},
        {"a whole highest counts below", {EmN(15), EmN(14, 99), EmN(0)}, false, 0, 15, 2, EmN(10), "0:1 14:2"},
        {"codes ignored", {EmN(9), kNoteAbsent, kNoteSansValeurEncore, EmN(9)}, false, 9, 9, 2, EmN(9), "8:2"},
        {"optional below 10: no value", {EmN(9), EmN(10)}, true, 0, 0, 0, kNoteSansValeur, ""},
        {"optional at 10 kept", {EmN(9), EmN(11)}, true, 9, 11, 1, EmN(10), "9:1 10:1"},
        {"nothing numeric", {kNoteAbsent}, false, 0, 0, 0, kNoteAbsent, ""},
        // a bonus past the scale stays in the last interval instead of writing past the twenty
        {"above 20", {EmN(20, 50), EmN(10)}, false, 10, 21, 1, EmN(15, 25), "10:1 19:1"},
    };
    for (const Cas& c : cas) {
        TListeNotes l = ListeDe(c.Valeurs);
        TypeRepartitionNotes r;
        CalculerRepartitionNotes(r, c.Facultatif, l);
        EXPECT_EQ(r.Basse, c.Basse) << c.Nom;
        EXPECT_EQ(r.Haute, c.Haute) << c.Nom;
        EXPECT_EQ(r.PlusGrandCompte, c.PlusGrand) << c.Nom;
        EXPECT_EQ(r.Moyenne, c.Moyenne) << c.Nom << " " << NoteGrapheEnTexte(r.Moyenne);
        EXPECT_EQ(Intervalles(r), c.Attendus) << c.Nom;
        LibererRepartitionNotes(r);
        EXPECT_EQ(Intervalles(r), "") << c.Nom;
    }
}

TEST(RepartitionNotes, CouleursDesProfesseursParRang) {
    const uint32_t attendues[] = {0x00FFFF, 0x00FF00, 0xFF66FF, 0xFFFF00, 0x00CCFF, 0xFF99CC, 0x6666FF, 0x00FFFF, 0x00FF00};
    for (uint32_t rang = 1; rang <= 9; ++rang) EXPECT_EQ(CouleurRangProfesseur(rang), attendues[rang - 1]) << rang;
}

// 3A and 3B of level TROISIEME; pupil E of 3B follows the Latin group with A and B. Latin is taught
// by P2 both as 3A's class-and-group service and as the group's service.
class GrapheProfesseursEcole : public essai::EcoleDesMoyennes {
protected:
    essai::GardeCrochet<uint8_t> option_{Configuration.GraphesMoyenneNiveau};

    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
        niveau = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
        ASSERT_TRUE(CreerClasse("3B"));
        classeB = NumeroCourant(UniteClasses());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classeB, 1));
        CreerRelationsPeriodeClassePourClasse(classeB);
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classeB));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("E");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        E = NumeroCourant(UniteEleves());
        eleves.push_back(E);
        ASSERT_TRUE(CreerRelationClasseEleve(classeB, E, 45900, 46200));
        ASSERT_TRUE(GroupeAjouterEleve(E, groupe, 45900, 46200));
        SurEnregistrement(UniteServices(), LAT, [&] { latin = ServiceCourant().Matiere; });
        LATG = NouveauService(latin, 0, groupe, p2);
        Noter(Test(LATG, 1, essai::kEmT1), {EmN(11), EmN(7), kEmRien, kEmRien, EmN(20)});
        Configuration.GraphesMoyenneNiveau = 1;
    }
    void TearDown() override {
        LibererResultatsProfesseurs();
        essai::EcoleDesMoyennes::TearDown();
    }
    // The pupils' averages in the service for the period shown, as the marks model gives them.
    std::vector<TNote> MoyennesEleves(uint32_t service, const std::vector<uint32_t>& qui) {
        std::vector<TNote> v;
        for (uint32_t e : qui)
            SurEnregistrement(UniteEleves(), e, [&] {
                TNote b = 0, p = 0, t = 0;
                CalculerMoyennesEleveService(ContexteCalculAffiche(), service, 0, 0, true, false, b, p, t);
                v.push_back(p);
            });
        return v;
    }
    uint32_t niveau = 0, classeB = 0, E = 0, latin = 0, LATG = 0;
};

TEST_F(GrapheProfesseursEcole, ColonnesParMatiereNiveauEtProfesseur) {
    CalculerResultatsProfesseurs({p1, p2});
    ASSERT_EQ(NombreColonnesResultats(), 3) << "French, maths, Latin, each on level TROISIEME";
    const std::vector<uint32_t> metas = {metaFR, metaMA, metaLAT};
    for (int c = 0; c < 3; ++c) {
        ASSERT_NE(MetaMatiereColonne(c), nullptr);
        EXPECT_EQ(MetaMatiereColonne(c)->MetaMatiere, metas[size_t(c)]) << c;
        EXPECT_EQ(NiveauColonne(c)->Nom, "TROISIEME") << c;
        ASSERT_EQ(NombreObjetsColonne(c), 1) << c;
        // the dark band: the level's classes' average in the reference subject
        TNote b = 0, t = 0, p = 0;
        SurEnregistrement(UniteNiveaux(), niveau, [&] { CalculerMoyennesClassesMatiere(ContexteCalculAffiche(), metas[size_t(c)], 0, b, t, p); });
        EXPECT_EQ(NiveauColonne(c)->MoyenneNiveau, p) << c;
    }
    EXPECT_EQ(EnseignantObjet(0, 0)->Professeur, p1);
    EXPECT_EQ(EnseignantObjet(0, 0)->Couleur, CouleurRangProfesseur(1));
    EXPECT_EQ(EnseignantObjet(2, 0)->Professeur, p2);
    EXPECT_EQ(EnseignantObjet(2, 0)->Couleur, CouleurRangProfesseur(2));

    // French: 3A's pupils of the first term, each average in one interval
    const TypeInfosService* fr = ServiceObjet(0, 0);
    ASSERT_NE(fr, nullptr);
    EXPECT_EQ(fr->Service, FR);
    EXPECT_FALSE(ServiceObjetAvecGroupe(0, 0));
    EXPECT_EQ(LibelleClasseOuGroupeObjet(0, 0), "3A");
    TListeNotes attendue = ListeDe(MoyennesEleves(FR, {A, B, C}));
    TypeRepartitionNotes r;
    CalculerRepartitionNotes(r, false, attendue);
    EXPECT_EQ(Intervalles(fr->Repartition), Intervalles(r));
    EXPECT_EQ(fr->Repartition.Moyenne, r.Moyenne);
    EXPECT_EQ(fr->Repartition.Haute, r.Haute);
    EXPECT_EQ(fr->Repartition.Basse, r.Basse);

    // Latin: 3A's class-and-group service counted as the group's, over A, B and E of 3B, once
    const TypeInfosService* lat = ServiceObjet(2, 0);
    ASSERT_NE(lat, nullptr);
    EXPECT_EQ(lat->Service, LATG);
    EXPECT_TRUE(ServiceObjetAvecGroupe(2, 0));
    EXPECT_EQ(LibelleClasseOuGroupeObjet(2, 0), "LATIN");
    EXPECT_EQ(Intervalles(lat->Repartition), "7:1 11:1 19:1") << "20 counts in 19, E of 3B included";
    EXPECT_EQ(lat->Repartition.Haute, 20);
    EXPECT_EQ(lat->Repartition.Moyenne, EmN(12, 67));
}

TEST_F(GrapheProfesseursEcole, SansMoyenneDuNiveauUneColonneParService) {
    Configuration.GraphesMoyenneNiveau = 0;
    // a second subject of the French reference subject
    ASSERT_TRUE(CreerMatiere("Lecture", "LEC", metaFR, 0, false));
    const uint32_t FR2 = NouveauService(NumeroCourant(UniteMatieres()), classe, 0, p1);
    Noter(Test(FR2, 1, essai::kEmT1), {EmN(5), EmN(6), EmN(7), kEmRien});
    CalculerResultatsProfesseurs({p1});
    // French twice, maths: each service opens its own column, without band
    ASSERT_EQ(NombreColonnesResultats(), 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(NiveauColonne(c)->Niveau, 0u) << c;
        EXPECT_EQ(NiveauColonne(c)->Nom, "") << c;
        EXPECT_EQ(NiveauColonne(c)->MoyenneNiveau, 0) << c;
    }
    EXPECT_EQ(MetaMatiereColonne(0)->MetaMatiere, metaFR);
    EXPECT_EQ(MetaMatiereColonne(1)->MetaMatiere, metaFR) << "one record, two level entries";
    EXPECT_EQ(MetaMatiereColonne(2)->MetaMatiere, metaMA);

    // with the level average: both French services in one column, in the teacher's colour
    Configuration.GraphesMoyenneNiveau = 1;
    CalculerResultatsProfesseurs({p1});
    ASSERT_EQ(NombreColonnesResultats(), 2);
    ASSERT_EQ(NombreObjetsColonne(0), 2);
    EXPECT_EQ(ServiceObjet(0, 1)->Service, FR2);
    EXPECT_EQ(EnseignantObjet(0, 0), EnseignantObjet(0, 1));
    EXPECT_EQ(Intervalles(ServiceObjet(0, 1)->Repartition), "5:1 6:2") << "7.00 the highest: in 6";
}

TEST_F(GrapheProfesseursEcole, ProfesseurSansNoteNiSelection) {
    ASSERT_TRUE(CreerProfesseur("SANSNOTE", "P"));
    const uint32_t p3 = NumeroCourant(UniteProfesseurs());
    NouveauService(francais, classeB, 0, p3);
    CalculerResultatsProfesseurs({p3});
    EXPECT_EQ(NombreColonnesResultats(), 0) << "no marks in the period: no column";
    CalculerResultatsProfesseurs({});
    EXPECT_EQ(NombreColonnesResultats(), 0);
    EXPECT_EQ(ServiceObjet(0, 0), nullptr);
    EXPECT_EQ(NombreObjetsColonne(0), 0);
    // his rank is kept: the teacher after him takes the second colour
    CalculerResultatsProfesseurs({p3, p2});
    ASSERT_EQ(NombreColonnesResultats(), 1);
    EXPECT_EQ(EnseignantObjet(0, 0)->Couleur, CouleurRangProfesseur(2));
}

// Eight teachers of French in 3A: one column, the eighth bar in the first one's colour; the graph
// docked as the page shows it, pictured.
TEST_F(GrapheProfesseursEcole, HuitProfesseursEnImage) {
    std::vector<uint32_t> profs = {p1};
    const char* noms[] = {"TROIS", "QUATRE", "CINQ", "SIX", "SEPT", "HUIT", "NEUF"};
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(CreerProfesseur(noms[i], "P"));
        profs.push_back(NumeroCourant(UniteProfesseurs()));
        const uint32_t s = NouveauService(francais, classe, 0, profs.back());
        Noter(Test(s, 1, essai::kEmT1), {EmN(6 + i), EmN(8 + i, 50), EmN(12 + i / 2), kEmRien});
    }
    SelectionRessources[kVueRessourceProfesseurs].Definir(profs);
    QWidget hote;
    hote.resize(1100, 700);
    hote.show();
    ActiverGrapheResultatProfesseur(&hote);
    QApplication::processEvents();
    ASSERT_TRUE(GrapheResultatProfesseurAffiche);
    TFicheAffichageResultatProfesseurGraphique* f = FicheAffichageResultatProfesseurGraphique;
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GrapheBarre->NombreColonnes(), 2) << "French and maths";
    ASSERT_EQ(NombreObjetsColonne(0), 8);
    EXPECT_EQ(EnseignantObjet(0, 7)->Couleur, EnseignantObjet(0, 0)->Couleur);
    EXPECT_NE(EnseignantObjet(0, 6)->Couleur, EnseignantObjet(0, 0)->Couleur);
    EXPECT_EQ(f->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurGraphiqueMoyDesClassesDesProfsSelect"));
    EXPECT_FALSE(f->GrapheBarre->AvecMoyenneClasse);
    EXPECT_TRUE(f->GrapheBarre->AvecZoneFoncee);
    hote.grab().save(essai::DossierArtefacts() + "/resultats-professeurs-graphe-huit-professeurs.png");

    // one teacher: his name in the title; none: the invitation and no column
    SelectionRessources[kVueRessourceProfesseurs].Definir(std::vector<uint32_t>{p2});
    ActualiserGrapheResultatProfesseur();
    EXPECT_EQ(f->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurGraphiqueMoyDesClasses") + " SECOND P");
    SelectionRessources[kVueRessourceProfesseurs].Vider();
    ActualiserGrapheResultatProfesseur();
    EXPECT_EQ(f->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurGraphiqueSelectionnerProfesseur"));
    EXPECT_EQ(f->GrapheBarre->NombreColonnes(), 0);
    QApplication::processEvents();
    hote.grab().save(essai::DossierArtefacts() + "/resultats-professeurs-graphe-vide.png");
    DesactiverGrapheResultatProfesseur();
    EXPECT_FALSE(GrapheResultatProfesseurAffiche);
    EXPECT_TRUE(ResultatsProfesseursGraphe.empty());
    FinaliserGrapheResultatProfesseur();
}

} // namespace
