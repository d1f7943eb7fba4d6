// The pupils' orders, texts, predicates, walks, extraction, the answers they give other tables, and
// the conversions of a base of an older version.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tables/EssaiHistorique.h"
#include "foundation/Codage.h"
#include "foundation/Erreurs.h"
#include "foundation/LongSet.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/NetQa.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CatalogueTables.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/EssaiClasses.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlOrdresEleve.h"
#include "tables/personnes/TvlRegimeEleve.h"

using namespace tvl;

namespace {

// Shared base of the pupil tests. Most functions under test take no pupil and act on the table's
// cursor, so a test places it with Aller just before calling them. Creer also moves it, onto the
// record it has made. Record numbers (what Creer returns) and the Ident field are two different
// keys: the arrays built by Tableau hold record numbers.
class ElevesRequetes : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
    }
    void TearDown() override {
        TGestionnaireTypesInterlocuteur::Finaliser();
        // The version read is a global that the conversion tests set. Resetting it here rather
        // than in those tests also covers a test ended early by a failed ASSERT.
        VersionFichierLu = VersionFichier{};
        ConversionEnCours = false;
        essai::RendreBase();
    }
    // A pupil created through the unit; its record number.
    static uint32_t Creer(const std::string& nom, const std::string& prenom, double naissance = 40000,
                          void (*regler)(Eleve&) = nullptr) {
        Eleve r;
        ElevesInitialiserEnregistrement(r);
        r.Nom.Affecter(nom);
        r.Prenom.Affecter(prenom);
        r.DateNaissance = naissance;
        // regler is a plain function pointer, so only a lambda without capture converts to it. A
        // test that must pass it a record number puts the number in a static local first. It runs
        // before the creation, so its values are part of the record created.
        if (regler) regler(r);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. The
        // same holds in Aller.
        EXPECT_TRUE(UniteEleves().Creer(&r, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static Eleve& Aller(uint32_t eleve) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        return EleveCourant();
    }
    // The array belongs to the returned pointer. Written as *Tableau({a}) in an argument, it lives
    // until the end of the whole expression, which is long enough for the call but not for a
    // reference kept afterwards.
    static std::unique_ptr<TTableauIndices> Tableau(std::initializer_list<uint32_t> v) {
        auto t = std::make_unique<TTableauIndices>();
        for (uint32_t x : v) t->AjouterEnFin(x);
        return t;
    }
};

// ---------------------------------------------------------------- orders

TEST_F(ElevesRequetes, OrdreAFPS) {
    const uint32_t a = Creer("ALIX", "Anne"), b = Creer("BRUN", "Paul");
    // The creation of BRUN left the cursor on him, and the next order changes the current pupil.
    Aller(a);
    ASSERT_TRUE(ModifierTitulaireAFPSEleve(true));
    EXPECT_EQ(Aller(a).Secourisme, 1);
    EXPECT_FALSE(ModifierTitulaireAFPSEleveParHandle(99, true)) << "no such pupil";
    // The array order skips a pupil that vanished meanwhile, without error.
    const auto deux = Tableau({a, b});
    // This order is built on Ident values, unlike ModifierTitulaireAFPSTableauEleves below, which
    // receives record numbers. 4242 is the Ident of neither pupil and plays the one that vanished.
    std::unique_ptr<TTableauIndices> idents(new TTableauIndices());
    idents->AjouterEnFin(Aller(b).Ident);
    idents->AjouterEnFin(4242);
    // release() gives the array up to the order, so idents is null from here on and must not be
    // used again.
    std::unique_ptr<TOrdreReseau> tableau(new TOrdreModifierTitulaireAFPSTableauEleves(idents.release(), true));
    std::unique_ptr<TErreur> aucune(tableau->Traiter(nullptr));
    EXPECT_EQ(aucune, nullptr);
    EXPECT_EQ(Aller(b).Secourisme, 1);
    ASSERT_TRUE(ModifierTitulaireAFPSTableauEleves(*deux, false));
    EXPECT_EQ(Aller(a).Secourisme, 0);
    EXPECT_EQ(Aller(b).Secourisme, 0);
    // The single order for a pupil deleted meanwhile.
    std::unique_ptr<TOrdreReseau> ordre(new TOrdreModifierTitulaireAFPSEleve(a, true));
    Aller(a);
    ASSERT_TRUE(UniteEleves().Supprimer(CM_SUPPRIMER_ELEVE));
    std::unique_ptr<TErreur> e(ordre->Traiter(nullptr));
    ASSERT_NE(e, nullptr);
    // The error returned is a parent whose single child carries the message. The blank that ends
    // the expected text is part of it.
    ASSERT_EQ(e->NombreFils(), 1);
    EXPECT_EQ(static_cast<TErreur*>(e->Fils(0))->GetMessage(), "Impossible de modifier un article inexistant ");
}

TEST_F(ElevesRequetes, OrdresRepas) {
    const uint32_t a = Creer("ALIX", "Anne", 40000, [](Eleve& r) { std::memset(r.Repas, 3, 7); });
    // Repas has one byte per day of the week, in which 1 stands for the midday meal and 2 for the
    // evening one. On day 2 BRUN goes from 2 to 3 when midday is added, then to 1 when the evening
    // is removed; his other days go from 0 to 1 and stay there.
    const uint32_t b = Creer("BRUN", "Paul", 40000, [](Eleve& r) { r.Repas[2] = 2; });
    essai::Journal journal;
    // Adding the midday meal to a pupil who has it every day changes nothing.
    ASSERT_TRUE(ModifierRepasMidiTableauEleves(*Tableau({a}), true));
    // An S in the journal marks a record rewritten. Its absence shows that a pupil whose meals
    // would not change is not saved again.
    EXPECT_EQ(journal.Texte().find("S"), std::string::npos) << journal.Texte();
    ASSERT_TRUE(ModifierRepasMidiTableauEleves(*Tableau({a, b}), true));
    for (int j = 0; j < 7; ++j) EXPECT_EQ(Aller(b).Repas[j], j == 2 ? 3 : 1) << j;
    // ALIX goes from 3 to 1 on every day, so both pupils end with the midday meal alone. Removing
    // the evening must clear its bit only: the days of BRUN already at 1 must not move.
    ASSERT_TRUE(ModifierRepasSoirTableauEleves(*Tableau({a, b}), false));
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(Aller(a).Repas[j], 1) << j;
        EXPECT_EQ(Aller(b).Repas[j], 1) << j;
    }
}

TEST_F(ElevesRequetes, RepasSelonRegime) {
    ASSERT_TRUE(CreerRegimeEleve("Demi-pensionnaire", 1));
    const uint32_t regime = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    ASSERT_TRUE(CreerRegimeEleve("Externe", 0));
    const uint32_t externe = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    static uint32_t r;
    // Assigned apart from the declaration: the initialiser of a static runs once per process, so a
    // repeated run of the test would keep the number of the first run.
    r = regime;
    const uint32_t a = Creer("ALIX", "Anne", 40000, [](Eleve& e) { e.AnneeCourante.Regime = r; });
    const uint32_t b = Creer("BRUN", "Paul");
    // A regime nobody follows sends no order.
    essai::Journal journal;
    // The function works on the current regime, so the cursor of the regimes is placed before each
    // call. The journal was opened after the creations, which lets the next check ask for an
    // entirely empty text.
    StockageAllerAuRecord(UniteRegimesEleve().Table(), externe);
    ModifierRepasMidiSelonRegime();
    EXPECT_EQ(journal.Texte(), "");
    StockageAllerAuRecord(UniteRegimesEleve().Table(), regime);
    ModifierRepasMidiSelonRegime();
    EXPECT_EQ(Aller(a).Repas[0], 1);
    // BRUN has no regime and must be left out, even though the order covers all the pupils of the
    // current regime.
    EXPECT_EQ(Aller(b).Repas[0], 0);
}

// ---------------------------------------------------------------- texts

TEST_F(ElevesRequetes, FormatsDuNom) {
    // Formats 2 and 3 differ in more than order: 2 recases a first name typed in capitals, 3 keeps
    // it as typed. Format 4 reduces it to a capital initial with a dot, 5 gives both initials, or
    // the only one present with a dot. With an empty first name, 2, 3 and 7 leave no separator
    // behind. Format 8 skips leading blanks and keeps the first word. 11 is no known format and
    // gives an empty text.
    struct Cas {
        const char* Nom;
        const char* Prenom;
        int Format;
        const char* Attendu;
    } cas[] = {
        {"DUPONT", "JEAN-pierre", 0, "DUPONT"},
        {"DUPONT", "JEAN-pierre", 1, "JEAN-pierre"},
        {"DUPONT", "JEAN-PIERRE", 2, "DUPONT Jean-Pierre"},
        {"DUPONT", "", 2, "DUPONT"},
        {"DUPONT", "marie", 3, "marie DUPONT"},
        {"DUPONT", "", 3, "DUPONT"},
        {"DUPONT", "\xE9lise", 4, "DUPONT \xC9."},
        {"dupont", "jean", 5, "DJ"},
        {"dupont", "", 5, "D."},
        {"", "jean", 5, "J."},
        {"DUPONT", "Jean", 6, "DUPONT.Jean"},
        {"DUPONT", "Jean", 7, "DUPONT_Jean"},
        {"DUPONT", "", 7, "DUPONT"},
        {"DUPONT", "  Jean Paul ", 8, "Jean"},
        {"DUPONT", "Jean", 11, ""},
    };
    for (const Cas& c : cas) {
        // The names are written straight into the current pupil, with no record created, since the
        // formatting reads nothing but the current pupil.
        EleveCourant().Nom.Affecter(c.Nom);
        EleveCourant().Prenom.Affecter(c.Prenom);
        // Starting from a text that is not empty proves that the function replaces it, above all
        // for format 11, where an empty result is expected.
        std::string texte = "x";
        FormaterNomEleveCourant(c.Format, texte);
        EXPECT_EQ(texte, c.Attendu) << c.Nom << "/" << c.Prenom << " format " << c.Format;
    }
    EleveCourant().Prenom.Affecter("Jean");
    EleveCourant().Prenom2.Affecter("Paul");
    EleveCourant().Prenom3.Affecter("");
    std::string texte;
    FormaterNomEleveCourant(9, texte);
    EXPECT_EQ(texte, "Paul");
    // Format 10 joins the three first names with blanks and passes over the empty ones.
    FormaterNomEleveCourant(10, texte);
    EXPECT_EQ(texte, "Jean Paul") << "no blank for an empty third first name";
}

TEST_F(ElevesRequetes, PrenomNormalise) {
    // A hyphen starts a new capital (Jean-Pierre) but a blank does not (Le bon). Accented letters
    // are single bytes written as hexadecimal escapes. Such an escape swallows every hexadecimal
    // digit after it, so a new case in which the accent is followed by a letter from a to f needs
    // its literal cut in two.
    const std::pair<const char*, const char*> cas[] = {
        {"", ""},
        {"JEAN-PIERRE", "Jean-Pierre"},
        {"Marie Claire", "Marie"},         // a blank at the fifth character ends it
        {"Al Bert", "Al bert"},            // a blank at the third character does not
        {"LE BON", "Le bon"},
        {"jean-marc", "jean-marc"},        // typed in lower case, kept as typed
        {"\xC9MILIE", "\xC9milie"},
    };
    for (auto [prenom, attendu] : cas) {
        std::string resultat = "x";
        NormaliserPrenom(prenom, resultat);
        EXPECT_EQ(resultat, attendu) << prenom;
    }
}

TEST_F(ElevesRequetes, TextesDesNiveauxEtIdentifiants) {
    // The expected texts are built from the translation keys, so a change of wording does not
    // break the test. Level 3 means both levels at once, and 4, beyond the last level, falls back
    // to the text for none.
    const std::pair<uint8_t, std::string> assr[] = {{0, TraduireCle("EcnEleveNiveauASSRAucune")}, {1, TraduireCle("EcnEleveNiveauASSR") + " 1"},
                                                    {2, TraduireCle("EcnEleveNiveauASSR") + " 2"}, {3, TraduireCle("EcnEleveNiveauxASSR") + " 1 et 2"},
                                                    {4, TraduireCle("EcnEleveNiveauASSRAucune")}};
    std::string texte;
    for (auto [n, attendu] : assr) {
        TexteNiveauASSR(n, texte);
        EXPECT_EQ(texte, attendu);
    }
    // As above, a level out of range, here 9, gives the text for none.
    const std::pair<uint8_t, std::string> b2i[] = {{0, TraduireCle("EcnEleveNiveauB2IAucun")}, {1, TraduireCle("EcnEleveB2IEcole")},
                                                   {2, TraduireCle("EcnEleveB2ICollege")}, {3, TraduireCle("EcnEleveB2ILyceeCFA")},
                                                   {9, TraduireCle("EcnEleveNiveauB2IAucun")}};
    for (auto [n, attendu] : b2i) {
        TexteNiveauB2I(n, texte);
        EXPECT_EQ(texte, attendu);
    }
    Aller(Creer("DUPONT", "JEAN", 40000, [](Eleve& r) {
        // Login and password are stored coded, cut to 36 and 16 characters, and are decoded again
        // by the reading functions. A test that wrote them in clear would not read them back.
        r.LoginInternet.Affecter(TLogin::Coder("jdupont", "").substr(0, 36));
        r.MotDePasse.Affecter(TMotDePasse::Coder("secret", "").substr(0, 16));
        r.Secourisme = 1;
    }));
    LireIdentifiantsEleveCourant(texte);
    // The name comes out as in format 2, so JEAN becomes Jean. Each identifier follows on its own
    // line, after a carriage return, a line feed and one blank.
    EXPECT_EQ(texte, "DUPONT Jean\r\n Identifiant : jdupont\r\n Mot de passe : secret");
    LireAFPSEleveCourant(texte);
    EXPECT_EQ(texte, TraduireCle("TvlEleveAFPSOui"));
    LireDateSortieEleveCourant(texte);
    // A new record has no leaving date, and the text is then empty rather than a date of zero.
    EXPECT_EQ(texte, "");
    LireLoginENTEleveCourant(texte);
    EXPECT_EQ(texte, "") << "the coded empty login";
}

// ---------------------------------------------------------------- predicates, walks, extraction

TEST_F(ElevesRequetes, PredicatsSurUnTableau) {
    // ALIX and COLIN share a company, ALIX and BRUN a sex, so that each pair makes one predicate
    // true and the three together make both false. No company record is created for 5 and 6: the
    // predicates must work from the number held in the pupil.
    const uint32_t a = Creer("ALIX", "Anne", 40000, [](Eleve& r) { r.Entreprise = 5, r.Sexe = 1; });
    const uint32_t b = Creer("BRUN", "Paul", 40000, [](Eleve& r) { r.Entreprise = 6, r.Sexe = 1; });
    const uint32_t c = Creer("COLIN", "Lou", 40000, [](Eleve& r) { r.Entreprise = 5, r.Sexe = 2; });
    const TTableauIndices vide;
    const auto pun = Tableau({c}), ptous = Tableau({a, b, c});
    const TTableauIndices &un = *pun, &tous = *ptous;
    // Every predicate is true of an empty array, even the two that contradict each other (all with
    // a company, all without). A caller for whom an empty selection matters has to test for it
    // first.
    for (auto p : {TableauElevesTousAvecEntreprise, TableauElevesTousSansEntreprise, TableauElevesMemeEntreprise,
                   TableauElevesMemeSexe, TableauElevesMemeDateSortie})
        EXPECT_TRUE(p(vide));
    // One pupil always has the same value as himself, including when the field is empty, as the
    // leaving date and the status are here.
    for (auto p : {TableauElevesMemeEntreprise, TableauElevesMemeSexe, TableauElevesMemeDateSortie, TableauElevesMemeStatut})
        EXPECT_TRUE(p(un));
    EXPECT_TRUE(TableauElevesTousAvecEntreprise(tous));
    EXPECT_FALSE(TableauElevesTousSansEntreprise(tous));
    EXPECT_FALSE(TableauElevesMemeEntreprise(tous));
    EXPECT_TRUE(TableauElevesMemeSexe(*Tableau({a, b})));
    EXPECT_FALSE(TableauElevesMemeSexe(tous));
    EXPECT_TRUE(TableauElevesMemeEntreprise(*Tableau({a, c})));
    // Companies are counted once each: 5, 6 and 5 over three pupils make 2.
    EXPECT_EQ(TableauElevesCompterEntreprises(tous), 2u);
}

TEST_F(ElevesRequetes, ExtractionSansLesHistoriques) {
    const uint32_t a = Creer("ALIX", "Anne");
    const uint32_t b = Creer("BRUN", "Paul", 40000, [](Eleve& r) { r.Historique = 1; });
    const uint32_t c = Creer("COLIN", "Lou");
    ElevesViderExtraction();
    EXPECT_EQ(ElevesCompterExtraits(), 0u);
    ElevesExtraireTousLesEleves();
    EXPECT_EQ(ElevesCompterExtraits(), 2u);
    EXPECT_EQ(Aller(b).Extrait, 0) << "a historical pupil stays out";
    // Extracting an array replaces the previous extraction instead of adding to it. From {ALIX,
    // COLIN}, the array {COLIN, BRUN} leaves COLIN alone: ALIX drops out and BRUN is refused as
    // historical, hence a count of 1.
    ElevesExtraireTableau(*Tableau({c, b}));
    EXPECT_EQ(ElevesCompterExtraits(), 1u);
    EXPECT_EQ(Aller(c).Extrait, 1);
    ElevesRetirerDeLExtraction(*Tableau({c}));
    EXPECT_EQ(ElevesCompterExtraits(), 0u);
    // Leaving the history also puts the pupil in the extraction, so this call changes two fields
    // of the record.
    ElevesSortirDeLHistorique(*Tableau({b}));
    EXPECT_EQ(Aller(b).Historique, 0);
    EXPECT_EQ(Aller(b).Extrait, 1);
    // The walks of the extracted and of the present pupils.
    LongSet vus{};
    LongSetInitialiser(vus);
    // The walk hands its second argument to the callback as is, which is how the set receives the
    // record numbers. Only BRUN is extracted at this point.
    ElevesParcourirExtraits(EleveAjouterHandle, &vus);
    EXPECT_EQ(vus.Nombre, 1u);
    LongSetVider(vus);
    ElevesParcourirActuels(EleveAjouterHandle, &vus);
    // All three pupils count as present, since BRUN has just left the history.
    EXPECT_EQ(vus.Nombre, 3u);
    // The set is freed by hand. The checks above are EXPECT and not ASSERT so that a failure still
    // reaches this line.
    LongSetLiberer(vus);
    (void)a;
}

TEST_F(ElevesRequetes, RenvoisDesAutresTables) {
    ASSERT_TRUE(CreerLieu(0, 0, "Lyon"));
    const uint32_t lyon = StockageNumeroRecordCourant(UniteLieux().Table());
    ASSERT_TRUE(CreerLieu(0, 0, "Bastia"));
    const uint32_t bastia = StockageNumeroRecordCourant(UniteLieux().Table());
    static uint32_t l;
    l = lyon;
    const uint32_t a = Creer("ALIX", "Anne", 40000, [](Eleve& r) { r.LieuNaissance = l; });
    // The test is on the current place, so the same call answers for Bastia, which no pupil names,
    // and then for Lyon.
    StockageAllerAuRecord(UniteLieux().Table(), bastia);
    EXPECT_FALSE(LieuEstUtilise());
    StockageAllerAuRecord(UniteLieux().Table(), lyon);
    EXPECT_TRUE(LieuEstUtilise());
    EXPECT_EQ(CompterParcours(LieuParcourirEleves), 1u);
    essai::Journal journal;
    // Deletes Lyon, still the current place. The link held by the pupil must go back to 0,
    // otherwise it would name a record that no longer exists.
    SupprimerLieu();
    EXPECT_EQ(Aller(a).LieuNaissance, 0u);
    EXPECT_NE(journal.Texte().find("S"), std::string::npos) << "the pupil rewritten through the journal";
    // The status labels: held, then cleared.
    ASSERT_TRUE(CreerEnumeration("Boursier", 3));
    const uint32_t statut = StockageNumeroRecordCourant(UniteEnumerations().Table());
    // The field is changed in the current pupil, then saved by Modifier. Without that second step
    // the status would not be in the record when the cursor moves.
    Aller(a).Statut = statut;
    ASSERT_TRUE(UniteEleves().Modifier(&EleveCourant(), CM_MODIFIER_ELEVE));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEnumerations().Table(), statut));
    EXPECT_TRUE(EnumerationEstUtilisee());
    // The label was created with kind 3 and the question is asked for kind 1, so the pupils must
    // answer no although one of them holds this very number.
    EXPECT_FALSE(ReferenceTenueParEvenements(".ENU", 1, ".ELE", statut)) << "the pupils' labels of another kind";
    EXPECT_TRUE(StatutEstUtilise(statut));
    // Asked about 0, the function tells whether a pupil has no status. The only pupil has one
    // here, so the answer is false; it becomes true below, once the deletion has cleared his
    // field.
    EXPECT_FALSE(StatutEstUtilise(0));
    SupprimerEnumeration();
    EXPECT_EQ(Aller(a).Statut, 0u);
    EXPECT_TRUE(StatutEstUtilise(0));
    // The authorisations run their test on the pupil of an ident.
    bool vu = false;
    // The result tells whether the ident was found. The function given runs with the cursor on
    // that pupil, and is what the test reads the name from.
    EXPECT_TRUE(SurEleveParIdent(Aller(a).Ident, [&] { vu = EleveCourant().Nom.Texte() == "ALIX"; }));
    EXPECT_TRUE(vu);
    EXPECT_FALSE(SurEleveParIdent(4242, [] {}));
}

TEST_F(ElevesRequetes, ElevesDesResponsablesEtDuMaitre) {
    // These links to the neighbouring tables are globals that the test replaces with tables in
    // memory. TearDown does not put them back, so they are copied here and restored on the last
    // two lines; an ASSERT in between could skip that.
    const TableVoisine responsables = ResponsablesEleves, maitres = MaitresStageEleves;
    essai::TableMemoire r, m;
    r.Installer(ResponsablesEleves, ".REP");
    m.Installer(MaitresStageEleves, ".MDS");
    r.Courant = r.Ajouter("famille");
    m.Courant = m.Ajouter("atelier");
    static uint32_t famille, maitre;
    famille = r.Courant;
    maitre = m.Courant;
    Creer("ALIX", "ANNE", 40000, [](Eleve& e) {
        e.Responsables = famille;
        e.MaitreStage = maitre;
        e.LoginInternet.Affecter(TLogin::Coder("aalix", "").substr(0, 36));
        e.MotDePasse.Affecter(TMotDePasse::Coder("x1", "").substr(0, 16));
    });
    // BRUN has a password but keeps the login of a new record. His block below must still show the
    // login line, with nothing after the colon.
    Creer("BRUN", "Paul", 40000, [](Eleve& e) {
        e.Responsables = famille;
        e.MotDePasse.Affecter(TMotDePasse::Coder("y2", "").substr(0, 16));
    });
    // COLIN shares the workplace tutor of ALIX but has no guardians, which keeps the two counts of
    // 2 from covering the same pupils.
    Creer("COLIN", "Lou", 40000, [](Eleve& e) { e.MaitreStage = maitre; });
    EXPECT_EQ(ResponsablesCompterEleves(), 2u);
    EXPECT_EQ(ElevesDuMaitreCompterNommes(), 2u);
    std::string texte;
    LireElevesDuMaitreDeStage(texte);
    EXPECT_EQ(texte, "ALIX Anne, COLIN Lou");
    LireIdentifiantsElevesDesResponsables(texte);
    // The block of each pupil, the last one included, ends with a line break and a blank, hence
    // the blank that closes the expected text.
    EXPECT_EQ(texte, "ALIX Anne\r\n Identifiant : aalix\r\n Mot de passe : x1\r\n "
                     "BRUN Paul\r\n Identifiant : \r\n Mot de passe : y2\r\n ");
    r.Courant = 0;
    EXPECT_EQ(ResponsablesCompterEleves(), 0u) << "no current guardians record";
    ResponsablesEleves = responsables;
    MaitresStageEleves = maitres;
}

// ---------------------------------------------------------------- classes, groups, guardians, company, photos

// A school year of the pupils' class and group texts: ALIX in 3B then 3A (created in that order,
// so that the record order is not the names'), in Grec during 3B and in Latin during 3A; BRUN in 3B
// all year and in Latin; COLIN in no class; HUGO historical.
class ElevesClasses : public ElevesRequetes {
protected:
    // First and last day of the year, both included: 365 days. The periods of the tests are
    // written as offsets from P.
    static constexpr double P = 45900, Y = P + 364;
    void SetUp() override {
        // Overriding SetUp hides the one of the parent class, which must be called first because
        // it defines the tables used by all the creations below.
        ElevesRequetes::SetUp();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = P;
        c.DernierJour = Y;
        EcrireCalendrier(c);
        for (const char* nom : {"3B", "3A"}) {
            ASSERT_TRUE(CreerClasse(nom));
            // The indexes follow the order of creation: classes[0] is 3B and classes[1] is 3A, and
            // further down groupes[0] is Latin and groupes[1] is Grec.
            classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        }
        for (const char* nom : {"Latin", "Grec"}) {
            ASSERT_TRUE(GroupesCreer(nom));
            groupes.push_back(StockageNumeroRecordCourant(UniteGroupes().Table()));
        }
        alix = Creer("ALIX", "Anne");
        brun = Creer("BRUN", "Paul");
        colin = Creer("COLIN", "Luc");
        hugo = Creer("HUGO", "Jean");
        Aller(hugo);
        ASSERT_TRUE(ModifierHistoriqueEleve(true));
        ASSERT_TRUE(CreerRelationClasseEleve(classes[0], alix, P, P + 99));
        // Starts the day after the 3B period ends, at P + 99, so the two classes follow each other
        // without overlap or gap. The groups do leave a gap: ALIX is in none from P + 51 to P +
        // 99.
        ASSERT_TRUE(CreerRelationClasseEleve(classes[1], alix, P + 100, Y));
        ASSERT_TRUE(CreerRelationClasseEleve(classes[0], brun, P, Y));
        ASSERT_TRUE(GroupeAjouterEleve(alix, groupes[1], P, P + 50));
        ASSERT_TRUE(GroupeAjouterEleve(alix, groupes[0], P + 100, Y));
        ASSERT_TRUE(GroupeAjouterEleve(brun, groupes[0], P, Y));
    }

public:
    // Public because the tests take pointers to these members, as in &ElevesClasses::alix. Each
    // test body is in a class derived from this one, and the language refuses such a pointer there
    // for a protected member.
    std::vector<uint32_t> classes, groupes;
    uint32_t alix = 0, brun = 0, colin = 0, hugo = 0;
};

TEST_F(ElevesClasses, TextesDesClassesEtDesGroupes) {
    const struct {
        const char* Nom;
        uint32_t ElevesClasses::*Eleve;
        double Debut, Fin;
        // Classes lists every class of the period in the order of names, so 3A comes before 3B
        // although it was created and attended later. Classe keeps one. For ALIX over the whole
        // year it is 3A, and the groups are then Latin alone, even though Grec also falls within
        // the period.
        const char *Classes, *Classe, *Groupes;
    } cas[] = {
        {"the year", &ElevesClasses::alix, P, Y, "3A, 3B", "3A", "Latin"},
        {"in 3B", &ElevesClasses::alix, P, P + 50, "3B", "3B", "Grec"},
        {"all year in 3B", &ElevesClasses::brun, P, Y, "3B", "3B", "Latin"},
        {"no class", &ElevesClasses::colin, P, Y, "", "", ""},
        {"historical", &ElevesClasses::hugo, P, Y, "Historique", "", ""},
        {"historical, any period", &ElevesClasses::hugo, P + 200, P + 201, "Historique", "", ""},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        Aller(this->*k.Eleve);
        std::string texte;
        const std::string classesAttendues =
            std::string(k.Classes) == "Historique" ? TraduireCle("TvlEleveHistorique") : std::string(k.Classes);
        LireClassesEleveCourantEntreDates(texte, k.Debut, k.Fin);
        EXPECT_EQ(texte, classesAttendues);
        // The variant by record number must give the same text as the one on the current pupil.
        // The cursor is placed again afterwards, since the following calls depend on it and this
        // one may have moved it.
        LireClassesEleveEntreDates(this->*k.Eleve, texte, k.Debut, k.Fin);
        EXPECT_EQ(texte, classesAttendues);
        Aller(this->*k.Eleve);
        LireClasseEleveCourantEntreDates(texte, k.Debut, k.Fin);
        EXPECT_EQ(texte, k.Classe);
        LireGroupesEleveCourantEntreDates(texte, k.Debut, k.Fin);
        EXPECT_EQ(texte, k.Groupes);
    }
    Aller(alix);
    std::string texte;
    LireNomClasseEleveCourantALaDate(texte, P + 10);
    EXPECT_EQ(texte, "3B");
    LireNomClasseEleveCourantALaDate(texte, P + 200);
    EXPECT_EQ(texte, "3A");
    // The class of a historical pupil's most recent year in the multi-year history.
    ASSERT_TRUE(CreerClasse("2NDE C"));
    const uint32_t seconde = NumeroCourant(UniteClasses());
    ASSERT_TRUE(CreerClasse("3E D"));
    essai::LigneHistoriqueDe(2004, hugo, 0, NumeroCourant(UniteClasses()));
    // 3E D was created last but belongs to 2004, so taking the last class created, or the first
    // history line, would give the wrong name. The year decides, and 2005 gives 2NDE C.
    essai::LigneHistoriqueDe(2005, hugo, 0, seconde);
    Aller(hugo);
    LireClasseEleveCourantEntreDates(texte, P, Y);
    EXPECT_EQ(texte, "2NDE C");
}

// The groups of a class's pupils, each once; the classes of a pupil; the head teachers of his class
// over the chooser's period; the pupils left with no class over the year, historical ones apart.
TEST_F(ElevesClasses, GroupesDeClasseProfesseursPrincipauxEtSansClasse) {
    // Returns the names of the groups met by the walk, sorted because the order of the walk is not
    // under test. Repeats are kept, so a group given twice would make the comparison fail. The
    // callback returns false to go on.
    const auto groupesDe = [&](uint32_t classe, double debut, double fin) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        std::vector<std::string> noms;
        ClasseParcourirGroupes([](void* p) {
            static_cast<std::vector<std::string>*>(p)->push_back(GroupeCourant().Nom.Texte());
            return false;
        }, &noms, debut, fin);
        std::sort(noms.begin(), noms.end());
        return noms;
    };
    EXPECT_EQ(groupesDe(classes[0], P, Y), (std::vector<std::string>{"Grec", "Latin"}));
    EXPECT_EQ(groupesDe(classes[0], P + 200, Y), (std::vector<std::string>{"Latin"})) << "ALIX has left 3B";
    // ALIX enters 3A at P + 100 only, so the class has no pupil, and thus no group, in its first
    // days.
    EXPECT_EQ(groupesDe(classes[1], P, P + 10), (std::vector<std::string>{}));
    // stops at the first true answer
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classes[0]));
    int appels = 0;
    // The callback answers true from its first call. The walk must pass that answer on and not go
    // to the second group, which the count of 1 confirms.
    EXPECT_TRUE(ClasseParcourirGroupes([](void* n) { return ++*static_cast<int*>(n) > 0; }, &appels, P, Y));
    EXPECT_EQ(appels, 1);

    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    // The callback receives a single pointer, so the set to fill and the two dates travel together
    // in this structure. ALIX has had two classes over the year, hence two entries.
    PeriodeCollecte periode{&ensemble, P, Y};
    Aller(alix);
    EleveCollecterClasses(&periode);
    EXPECT_EQ(ensemble.Nombre, 2u);
    LongSetLiberer(ensemble);

    for (uint32_t c : classes) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), c));
        Classe image = ClasseCourante();
        image.ProfPrincipal = 1;
        // Teacher 1 heads both classes and teacher 2 only 3A. Over the whole year ALIX therefore
        // has 2 head teachers and not 3, and over her first days, in 3B, only 1. COLIN has no
        // class and gets 0.
        image.ProfPrincipal2 = c == classes[1] ? 2 : 0;
        ASSERT_TRUE(UniteClasses().Modifier(&image, CM_MODIFIER_CLASSE));
    }
    // The selected period is a global of the chooser. It is copied before the loop changes its
    // dates, and put back after it.
    const SelectionPeriode garde = AffichagePeriodes.Selection;
    const struct {
        uint32_t ElevesClasses::*Eleve;
        double Debut, Fin;
        uint32_t Nombre;
    } cas[] = {{&ElevesClasses::alix, P, Y, 2}, {&ElevesClasses::alix, P, P + 50, 1}, {&ElevesClasses::colin, P, Y, 0}};
    for (const auto& k : cas) {
        AffichagePeriodes.Selection.DateDebut = k.Debut;
        AffichagePeriodes.Selection.DateFin = k.Fin;
        EXPECT_EQ(EleveCompterProfesseursPrincipaux(this->*k.Eleve, AffichagePeriodes.Selection), k.Nombre) << k.Debut << " " << k.Fin;
    }
    AffichagePeriodes.Selection = garde;

    ElevesExtraireTousLesEleves();
    // ALIX and BRUN were extracted by the previous call and must be out after this one. HUGO has
    // no class either, but stays out as historical.
    ElevesExtraireSansClasse();
    for (auto [eleve, extrait] : {std::pair{alix, 0}, {brun, 0}, {colin, 1}, {hugo, 0}})
        EXPECT_EQ(Aller(eleve).Extrait, extrait) << eleve;
}

// The SMS of a pupil's guardians: those who accept SMS, with a valid number or not, per pupil (the
// current one, or by number with the cursor left where it was) and over an array of pupils.
TEST_F(ElevesRequetes, SMSDesResponsables) {
    // Each case sets two guardians. Only those who accept SMS are counted, then split between
    // valid and invalid numbers: CARON has two good numbers and counts for nothing, BOREL accepts
    // with a number too short. DENIS has no guardians record at all, which must count as no one
    // accepting.
    const struct {
        const char* Nom;
        bool Famille;
        uint8_t Sms1;
        const char* Tel1;
        uint8_t Sms2;
        const char* Tel2;
        uint32_t Acceptent, Valides, Invalides;
    } cas[] = {
        {"AUBRY", true, 1, "0612345678", 1, "0698765432", 2, 2, 0},
        {"BOREL", true, 1, "06 12", 0, "", 1, 0, 1},
        {"CARON", true, 0, "0612345678", 0, "0612345678", 0, 0, 0},
        {"DENIS", false, 0, "", 0, "", 0, 0, 0},
        {"ETIENNE", true, 1, "0612345678", 1, "12", 2, 1, 1},
    };
    auto tableau = std::make_unique<TTableauIndices>();
    std::vector<uint32_t> numeros;
    for (const auto& k : cas) {
        uint32_t famille = 0;
        if (k.Famille) {
            Responsables r;
            ResponsablesInitialiserEnregistrement(r);
            r.R[0].Nom.Affecter(k.Nom);
            r.R[0].AutorisationSMS = k.Sms1;
            r.R[0].TelPortable.Affecter(k.Tel1);
            r.R[1].AutorisationSMS = k.Sms2;
            r.R[1].TelPortable.Affecter(k.Tel2);
            ASSERT_TRUE(UniteResponsables().Creer(&r, CM_CREER_RESPONSABLES));
            famille = StockageNumeroRecordCourant(UniteResponsables().Table());
        }
        static uint32_t lien;
        lien = famille;
        const uint32_t e = Creer(k.Nom, "X", 40000, [](Eleve& r) { r.Responsables = lien; });
        tableau->AjouterEnFin(e);
        numeros.push_back(e);
        Aller(e);
        // These counts read the guardians of the current pupil, through the link set at his
        // creation.
        EXPECT_EQ(EleveCompterResponsablesSMS(), k.Acceptent) << k.Nom;
        EXPECT_EQ(EleveCompterResponsablesSMSValides(), k.Valides) << k.Nom;
        EXPECT_EQ(EleveCompterResponsablesSMSInvalides(), k.Invalides) << k.Nom;
        EXPECT_EQ(EleveSansSMSAutorise(), k.Acceptent == 0) << k.Nom;
    }
    const uint32_t courant = StockageNumeroRecordCourant(UniteEleves().Table());
    for (size_t i = 0; i < numeros.size(); ++i) EXPECT_EQ(EleveSansSMSAutoriseDe(numeros[i]), cas[i].Acceptent == 0) << cas[i].Nom;
    // The variant by record number must bring the cursor back to where it was, here on the last
    // pupil created, for all five calls.
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), courant);
    // Number 0 is no pupil, and is answered like a pupil without any authorised SMS.
    EXPECT_TRUE(EleveSansSMSAutoriseDe(0));
    // The counts over an array are of pupils, not of guardians. AUBRY and ETIENNE have a valid
    // number, CARON and DENIS accept no SMS, BOREL and ETIENNE have an invalid number. ETIENNE is
    // in two of the counts, so they add up to 6 for five pupils.
    EXPECT_EQ(TableauElevesCompterAvecSMSValide(*tableau), 2u);
    EXPECT_EQ(TableauElevesCompterSansSMS(*tableau), 2u);
    EXPECT_EQ(TableauElevesCompterAvecSMSInvalide(*tableau), 2u);
    EXPECT_EQ(TableauElevesCompterSansSMS(*Tableau({})), 0u);
}

// The company's name of a pupil; the pupils without photo (none has one while the photos do not
// answer), then extracted alone, historical pupils apart.
TEST_F(ElevesRequetes, EntrepriseEtElevesSansPhoto) {
    ASSERT_TRUE(CreerEntreprise("Garage Martin"));
    static uint32_t entreprise;
    entreprise = StockageNumeroRecordCourant(UniteEntreprises().Table());
    const uint32_t a = Creer("ALIX", "Anne", 40000, [](Eleve& r) { r.Entreprise = entreprise; });
    const uint32_t b = Creer("BRUN", "Paul");
    const uint32_t h = Creer("HUGO", "Jean");
    Aller(h);
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    std::string texte;
    Aller(a);
    LireEntrepriseEleveCourant(texte);
    EXPECT_EQ(texte, "Garage Martin");
    Aller(b);
    LireEntrepriseEleveCourant(texte);
    EXPECT_EQ(texte, "");

    const auto sansPhoto = [] {
        LongSet s{};
        LongSetInitialiser(s);
        ElevesRemplirTableauSansPhoto(s);
        // The numbers are copied out before the set is freed, because Valeurs belongs to the set.
        std::vector<uint32_t> v(s.Valeurs, s.Valeurs + s.Nombre);
        LongSetLiberer(s);
        return v;
    };
    EXPECT_EQ(sansPhoto(), (std::vector<uint32_t>{a, b, h}));
    essai::GardeCrochet<PersonnesPourDonnees> personnes(PersonnesDonnees);
    static uint32_t identA;
    identA = Aller(a).Ident;
    // Photos are asked for by Ident and not by record number. ALIX alone has one from here on.
    PersonnesDonnees.PhotoExiste = [](uint32_t ident) { return ident == identA; };
    EXPECT_EQ(sansPhoto(), (std::vector<uint32_t>{b, h}));
    ElevesExtraireSansPhoto();
    // HUGO is in the list of pupils without photo checked above, but the extraction leaves him out
    // because he is historical.
    for (auto [eleve, extrait] : {std::pair{a, 0}, {b, 1}, {h, 0}}) EXPECT_EQ(Aller(eleve).Extrait, extrait) << eleve;
}

// ---------------------------------------------------------------- conversions

TEST_F(ElevesRequetes, ConversionsDUneBaseAncienne) {
    ASSERT_TRUE(CreerRegimeEleve("Interne", 3));
    static uint32_t regime;
    regime = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    const uint32_t a = Creer("ALIX", "Anne Marie Louise", 40000, [](Eleve& r) {
        r.ExportTerminale = 1;
        r.AnneeCourante.Regime = regime;
    });
    // The first part is another pupil already: nothing changes.
    const uint32_t b = Creer("BRUN", "Paul Henri");
    Creer("BRUN", "Paul");
    const uint32_t c = Creer("COLIN", "Al Bert");
    std::vector<uint32_t> brevets;
    essai::GardeCrochet<NotesPourDonnees> notes{NotesDonnees};
    NotesDonnees.ActualiserDonneesBrevetEleve = [&](uint32_t e) { brevets.push_back(e); };
    // The first five days of the week are working days. The meals of the regime, 3 for both meals,
    // are thus expected on day 4 and not on day 5.
    essai::JoursOuvresGrille ouvres({1, 1, 1, 1, 1, 0, 0});
    // With this version the conversion clears the final-year export flag and refreshes the brevet
    // data of each of the four pupils, but does not touch the meals.
    VersionFichierLu = {9, 0, 0, 15};
    EXPECT_EQ(ElevesConvertirApresChargement(), 0);
    EXPECT_EQ(Aller(a).ExportTerminale, 0);
    EXPECT_EQ(brevets.size(), 4u);
    EXPECT_EQ(Aller(a).Repas[0], 0) << "a base of 9.0.0.x keeps its meals";
    // An older version also goes through the splitting of first names and the meals taken from the
    // regime. The same base serves for each version, which works because the previous pass changed
    // neither.
    VersionFichierLu = {8, 5, 0, 0};
    brevets.clear();
    ElevesConvertirApresChargement();
    EXPECT_EQ(Aller(a).Prenom.Texte(), "Anne");
    EXPECT_EQ(Aller(a).Prenom2.Texte(), "Marie");
    EXPECT_EQ(Aller(a).Prenom3.Texte(), "Louise");
    EXPECT_EQ(Aller(a).Repas[4], 3);
    EXPECT_EQ(Aller(a).Repas[5], 0) << "not a working day";
    EXPECT_EQ(Aller(b).Prenom.Texte(), "Paul Henri");
    EXPECT_EQ(Aller(c).Prenom.Texte(), "Al");
    EXPECT_EQ(Aller(c).Prenom2.Texte(), "Bert");
    // A current base: nothing to do.
    VersionFichierLu = {9, 1, 0, 0};
    brevets.clear();
    Aller(a);
    // The first conversion cleared this flag. It is set again so that finding it at 1 afterwards
    // proves that the conversion did nothing.
    ASSERT_TRUE(ModifierExportTerminaleEleve(true));
    ElevesConvertirApresChargement();
    EXPECT_TRUE(brevets.empty());
    EXPECT_EQ(Aller(a).ExportTerminale, 1);
}


// A file older than the web logins: each pupil but the historical ones receives a login and a random
// password, after the read and in the check pass; a newer file, or an old one merged into the open
// base, leaves every pupil's identifiers as they are.
TEST_F(ElevesRequetes, IdentifiantsDUneBaseAnterieureAuxIdentifiants) {
    struct Cas {
        VersionFichier version;
        bool transfert;
        bool apresLecture; // else the check pass
        bool attribues;
    };
    const Cas cas[] = {
        {{7, 5, 0, 0}, false, true, true},  {{7, 5, 0, 0}, false, false, true}, {{7, 5, 0, 0}, true, true, false},
        {{7, 5, 0, 0}, true, false, false}, {{8, 0, 0, 0}, false, true, false}, {{8, 0, 0, 0}, false, false, false},
    };
    const uint32_t a = Creer("ALIX", "Anne");
    const uint32_t h = Creer("HUGO", "Paul");
    Aller(h);
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.version.Majeure) + (c.transfert ? " merged" : "") + (c.apresLecture ? " read" : " check"));
        // both pupils back to the identifiers of a new record
        Eleve neuf;
        // An earlier case may have given identifiers, so each case starts again from those of a
        // new record. MotDePasseCache is put at 1 because giving a password sets it back to 0,
        // which makes the change visible.
        ElevesInitialiserEnregistrement(neuf);
        for (uint32_t e : {a, h}) {
            Eleve image = Aller(e);
            image.LoginInternet = neuf.LoginInternet;
            image.MotDePasse = neuf.MotDePasse;
            image.MotDePasseCache = 1;
            ASSERT_TRUE(UniteEleves().Modifier(&image, CM_MODIFIER_ELEVE));
        }
        const std::string defaut = neuf.MotDePasse.Texte();
        VersionFichierLu = c.version;
        ModeTransfert = c.transfert;
        if (c.apresLecture) ElevesConvertirApresLecture(false);
        else ElevesConvertirApresChargement();
        // Put back right after the call, since TearDown does not reset this global and the reads
        // below should not run in merge mode.
        ModeTransfert = false;
        Aller(a);
        std::string login, motDePasse;
        LireLoginEleveCourant(login);
        LireMotDePasseEleveCourant(motDePasse);
        if (c.attribues) {
            // The login is the name followed by the first letter of the first name: ALIX and A.
            // The password is random, so only its length and its difference from the default can
            // be checked.
            EXPECT_EQ(login, "ALIXA");
            EXPECT_EQ(motDePasse.size(), 6u);
            EXPECT_NE(Aller(a).MotDePasse.Texte(), defaut);
        } else {
            EXPECT_EQ(login, "");
            // The value read is the decoded password, compared with the default in clear, whereas
            // defaut holds the coded form found in the record.
            EXPECT_EQ(motDePasse, MotDePasseParDefaut());
        }
        EXPECT_EQ(Aller(a).MotDePasseCache, c.attribues ? 0 : 1);
        Aller(h);
        LireLoginEleveCourant(login);
        EXPECT_EQ(login, "") << "a historical pupil is passed over";
        EXPECT_EQ(Aller(h).MotDePasse.Texte(), defaut);
    }
}

} // namespace
