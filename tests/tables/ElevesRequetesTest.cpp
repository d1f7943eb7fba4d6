// The pupils' orders, texts, predicates, walks, extraction, the answers they give other tables, and
// the conversions of a base of an older version.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Codage.h"
#include "foundation/Erreurs.h"
#include "foundation/LongSet.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiClasses.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/TvlAutorisationsProf.h"
#include "tables/TvlEleves.h"
#include "tables/TvlEnumerations.h"
#include "tables/TvlLieu.h"
#include "tables/TvlOrdresEleve.h"
#include "tables/TvlRegimeEleve.h"

using namespace tvl;

namespace {

class ElevesRequetes : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
    }
    // The year's open days, installed at start, put back after each test.
    essai::GardeCrochet<ConversionsPourEleves> conversions_{ConversionsEleves};
    void TearDown() override {
        TGestionnaireTypesInterlocuteur::Finaliser();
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
        if (regler) regler(r);
        EXPECT_TRUE(UniteEleves().Creer(&r, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static Eleve& Aller(uint32_t eleve) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        return EleveCourant();
    }
    static std::unique_ptr<TTableauIndices> Tableau(std::initializer_list<uint32_t> v) {
        auto t = std::make_unique<TTableauIndices>();
        for (uint32_t x : v) t->AjouterEnFin(x);
        return t;
    }
};

// ---------------------------------------------------------------- orders

TEST_F(ElevesRequetes, OrdreAFPS) {
    const uint32_t a = Creer("ALIX", "Anne"), b = Creer("BRUN", "Paul");
    Aller(a);
    ASSERT_TRUE(ModifierTitulaireAFPSEleve(true));
    EXPECT_EQ(Aller(a).Secourisme, 1);
    EXPECT_FALSE(ModifierTitulaireAFPSEleveParHandle(99, true)) << "no such pupil";
    // The array order skips a pupil that vanished meanwhile, without error.
    const auto deux = Tableau({a, b});
    std::unique_ptr<TTableauIndices> idents(new TTableauIndices());
    idents->AjouterEnFin(Aller(b).Ident);
    idents->AjouterEnFin(4242);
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
    ASSERT_EQ(e->NombreFils(), 1);
    EXPECT_EQ(static_cast<TErreur*>(e->Fils(0))->GetMessage(), "Impossible de modifier un article inexistant ");
}

TEST_F(ElevesRequetes, OrdresRepas) {
    const uint32_t a = Creer("ALIX", "Anne", 40000, [](Eleve& r) { std::memset(r.Repas, 3, 7); });
    const uint32_t b = Creer("BRUN", "Paul", 40000, [](Eleve& r) { r.Repas[2] = 2; });
    essai::Journal journal;
    // Adding the midday meal to a pupil who has it every day changes nothing.
    ASSERT_TRUE(ModifierRepasMidiTableauEleves(*Tableau({a}), true));
    EXPECT_EQ(journal.Texte().find("S"), std::string::npos) << journal.Texte();
    ASSERT_TRUE(ModifierRepasMidiTableauEleves(*Tableau({a, b}), true));
    for (int j = 0; j < 7; ++j) EXPECT_EQ(Aller(b).Repas[j], j == 2 ? 3 : 1) << j;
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
    r = regime;
    const uint32_t a = Creer("ALIX", "Anne", 40000, [](Eleve& e) { e.AnneeCourante.Regime = r; });
    const uint32_t b = Creer("BRUN", "Paul");
    // A regime nobody follows sends no order.
    essai::Journal journal;
    StockageAllerAuRecord(UniteRegimesEleve().Table(), externe);
    ModifierRepasMidiSelonRegime();
    EXPECT_EQ(journal.Texte(), "");
    StockageAllerAuRecord(UniteRegimesEleve().Table(), regime);
    ModifierRepasMidiSelonRegime();
    EXPECT_EQ(Aller(a).Repas[0], 1);
    EXPECT_EQ(Aller(b).Repas[0], 0);
}

// ---------------------------------------------------------------- texts

TEST_F(ElevesRequetes, FormatsDuNom) {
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
        EleveCourant().Nom.Affecter(c.Nom);
        EleveCourant().Prenom.Affecter(c.Prenom);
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
    FormaterNomEleveCourant(10, texte);
    EXPECT_EQ(texte, "Jean Paul") << "no blank for an empty third first name";
}

TEST_F(ElevesRequetes, PrenomNormalise) {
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
    const std::pair<uint8_t, std::string> assr[] = {{0, TraduireCle("EcnEleveNiveauASSRAucune")}, {1, TraduireCle("EcnEleveNiveauASSR") + " 1"},
                                                    {2, TraduireCle("EcnEleveNiveauASSR") + " 2"}, {3, TraduireCle("EcnEleveNiveauxASSR") + " 1 et 2"},
                                                    {4, TraduireCle("EcnEleveNiveauASSRAucune")}};
    std::string texte;
    for (auto [n, attendu] : assr) {
        TexteNiveauASSR(n, texte);
        EXPECT_EQ(texte, attendu);
    }
    const std::pair<uint8_t, std::string> b2i[] = {{0, TraduireCle("EcnEleveNiveauB2IAucun")}, {1, TraduireCle("EcnEleveB2IEcole")},
                                                   {2, TraduireCle("EcnEleveB2ICollege")}, {3, TraduireCle("EcnEleveB2ILyceeCFA")},
                                                   {9, TraduireCle("EcnEleveNiveauB2IAucun")}};
    for (auto [n, attendu] : b2i) {
        TexteNiveauB2I(n, texte);
        EXPECT_EQ(texte, attendu);
    }
    Aller(Creer("DUPONT", "JEAN", 40000, [](Eleve& r) {
        r.LoginInternet.Affecter(TLogin::Coder("jdupont", "").substr(0, 36));
        r.MotDePasse.Affecter(TMotDePasse::Coder("secret", "").substr(0, 16));
        r.Secourisme = 1;
    }));
    LireIdentifiantsEleveCourant(texte);
    EXPECT_EQ(texte, "DUPONT Jean\r\n Identifiant : jdupont\r\n Mot de passe : secret");
    LireAFPSEleveCourant(texte);
    EXPECT_EQ(texte, TraduireCle("TvlEleveAFPSOui"));
    LireDateSortieEleveCourant(texte);
    EXPECT_EQ(texte, "");
    LireLoginENTEleveCourant(texte);
    EXPECT_EQ(texte, "") << "the coded empty login";
}

// ---------------------------------------------------------------- predicates, walks, extraction

TEST_F(ElevesRequetes, PredicatsSurUnTableau) {
    const uint32_t a = Creer("ALIX", "Anne", 40000, [](Eleve& r) { r.Entreprise = 5, r.Sexe = 1; });
    const uint32_t b = Creer("BRUN", "Paul", 40000, [](Eleve& r) { r.Entreprise = 6, r.Sexe = 1; });
    const uint32_t c = Creer("COLIN", "Lou", 40000, [](Eleve& r) { r.Entreprise = 5, r.Sexe = 2; });
    const TTableauIndices vide;
    const auto pun = Tableau({c}), ptous = Tableau({a, b, c});
    const TTableauIndices &un = *pun, &tous = *ptous;
    for (auto p : {TableauElevesTousAvecEntreprise, TableauElevesTousSansEntreprise, TableauElevesMemeEntreprise,
                   TableauElevesMemeSexe, TableauElevesMemeDateSortie})
        EXPECT_TRUE(p(vide));
    for (auto p : {TableauElevesMemeEntreprise, TableauElevesMemeSexe, TableauElevesMemeDateSortie, TableauElevesMemeStatut})
        EXPECT_TRUE(p(un));
    EXPECT_TRUE(TableauElevesTousAvecEntreprise(tous));
    EXPECT_FALSE(TableauElevesTousSansEntreprise(tous));
    EXPECT_FALSE(TableauElevesMemeEntreprise(tous));
    EXPECT_TRUE(TableauElevesMemeSexe(*Tableau({a, b})));
    EXPECT_FALSE(TableauElevesMemeSexe(tous));
    EXPECT_TRUE(TableauElevesMemeEntreprise(*Tableau({a, c})));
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
    ElevesExtraireTableau(*Tableau({c, b}));
    EXPECT_EQ(ElevesCompterExtraits(), 1u);
    EXPECT_EQ(Aller(c).Extrait, 1);
    ElevesRetirerDeLExtraction(*Tableau({c}));
    EXPECT_EQ(ElevesCompterExtraits(), 0u);
    ElevesSortirDeLHistorique(*Tableau({b}));
    EXPECT_EQ(Aller(b).Historique, 0);
    EXPECT_EQ(Aller(b).Extrait, 1);
    // The walks of the extracted and of the present pupils.
    LongSet vus{};
    LongSetInitialiser(vus);
    ElevesParcourirExtraits(EleveAjouterHandle, &vus);
    EXPECT_EQ(vus.Nombre, 1u);
    LongSetVider(vus);
    ElevesParcourirActuels(EleveAjouterHandle, &vus);
    EXPECT_EQ(vus.Nombre, 3u);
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
    EXPECT_TRUE(ElevesLieux.Naissance.Tenu(lyon));
    EXPECT_FALSE(ElevesLieux.Naissance.Tenu(bastia));
    StockageAllerAuRecord(UniteLieux().Table(), lyon);
    EXPECT_EQ(CompterParcours(LieuParcourirEleves), 1u);
    essai::Journal journal;
    ElevesLieux.Naissance.Retirer(lyon);
    EXPECT_EQ(Aller(a).LieuNaissance, 0u);
    EXPECT_NE(journal.Texte().find("S"), std::string::npos) << "the pupil rewritten through the journal";
    // The status labels: held, then cleared.
    ASSERT_TRUE(CreerEnumeration("Boursier", 3));
    const uint32_t statut = StockageNumeroRecordCourant(UniteEnumerations().Table());
    Aller(a).Statut = statut;
    ASSERT_TRUE(UniteEleves().Modifier(&EleveCourant(), CM_MODIFIER_ELEVE));
    EXPECT_TRUE(ElevesEnumerations.EstUtilisee(statut, 3));
    EXPECT_FALSE(ElevesEnumerations.EstUtilisee(statut, 1));
    EXPECT_TRUE(ElevesEnumerations.StatutTenu(statut));
    ElevesEnumerations.Retirer(statut, 3);
    EXPECT_EQ(Aller(a).Statut, 0u);
    EXPECT_TRUE(ElevesEnumerations.StatutTenu(0));
    // The authorisations run their test on the pupil of an ident.
    bool vu = false;
    EXPECT_TRUE(ProfesseursAutorisations.SurEleve(Aller(a).Ident, [&] { vu = EleveCourant().Nom.Texte() == "ALIX"; }));
    EXPECT_TRUE(vu);
    EXPECT_FALSE(ProfesseursAutorisations.SurEleve(4242, [] {}));
}

TEST_F(ElevesRequetes, ElevesDesResponsablesEtDuMaitre) {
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
    Creer("BRUN", "Paul", 40000, [](Eleve& e) {
        e.Responsables = famille;
        e.MotDePasse.Affecter(TMotDePasse::Coder("y2", "").substr(0, 16));
    });
    Creer("COLIN", "Lou", 40000, [](Eleve& e) { e.MaitreStage = maitre; });
    EXPECT_EQ(ResponsablesCompterEleves(), 2u);
    EXPECT_EQ(ElevesDuMaitreCompterNommes(), 2u);
    std::string texte;
    LireElevesDuMaitreDeStage(texte);
    EXPECT_EQ(texte, "ALIX Anne, COLIN Lou");
    LireIdentifiantsElevesDesResponsables(texte);
    EXPECT_EQ(texte, "ALIX Anne\r\n Identifiant : aalix\r\n Mot de passe : x1\r\n "
                     "BRUN Paul\r\n Identifiant : \r\n Mot de passe : y2\r\n ");
    r.Courant = 0;
    EXPECT_EQ(ResponsablesCompterEleves(), 0u) << "no current guardians record";
    ResponsablesEleves = responsables;
    MaitresStageEleves = maitres;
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
    ConversionsEleves.JourOuvre = [](int jour) { return jour < 5; };
    VersionFichierLu = {9, 0, 0, 15};
    EXPECT_EQ(ElevesConvertirApresChargement(), 0);
    EXPECT_EQ(Aller(a).ExportTerminale, 0);
    EXPECT_EQ(brevets.size(), 4u);
    EXPECT_EQ(Aller(a).Repas[0], 0) << "a base of 9.0.0.x keeps its meals";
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
    ASSERT_TRUE(ModifierExportTerminaleEleve(true));
    ElevesConvertirApresChargement();
    EXPECT_TRUE(brevets.empty());
    EXPECT_EQ(Aller(a).ExportTerminale, 1);
}

} // namespace
