// The year's annual averages archived into the multi-year history: each row the averages routines'
// own value, a pupil who changed class counted once, an archive or an import run twice leaving what
// one leaves, and another base's pupils, subjects and classes matched in the user's base.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "tables/EtatBase.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/ArchivageHistorique.h"
#include "tables/notes/TvlHistorique.h"

namespace {
using namespace tvl;
using essai::EmN;
using essai::kEmRien;
using essai::kEmT2;

// The standard level of that character (4 for 4EME) of the current base, made when missing.
uint32_t NiveauStandardArchivage(char caractere) {
    std::string nom;
    LibelleNiveauStandard(caractere, nom);
    if (const uint32_t n = NiveauParLibelle(nom)) return n;
    EXPECT_TRUE(NiveauxCreer(nom, false)) << nom;
    return NiveauParLibelle(nom);
}

// The current base's annual appraisals of the pupil at the level, as "reference subject's name:
// text", sorted.
std::vector<std::string> AppreciationsArchivage(uint32_t eleve, uint32_t niveau) {
    std::vector<std::string> r;
    ParcourirNumeros(UniteAppreciationsAnnuelles().Table(), [&] {
        const AppreciationAnnuelle& a = AppreciationAnnuelleCourante();
        if (a.Eleve != eleve || a.Niveau != niveau) return false;
        const auto m = LireEnregistrement<MetaMatiere>(a.MetaMatiere);
        r.push_back((m ? m->Nom.Texte() : std::string()) + ":" + a.Texte.Texte() + (a.Service != 0 ? " (service)" : ""));
        return false;
    });
    std::sort(r.begin(), r.end());
    return r;
}

// One record as the history holds it, without its ident and file key.
using LigneLue = std::tuple<uint32_t, uint8_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, TNote, TNote>;

std::vector<LigneLue> LignesArchivees() {
    std::vector<LigneLue> r;
    ParcourirNumeros(UniteHistoriques().Table(), [&] {
        const EnregistrementHistorique& h = HistoriqueCourant();
        r.emplace_back(h.Annee, h.EstGroupe, h.Eleve, h.Matiere, h.MetaMatiere, h.Professeur, h.Etablissement, h.Classe, h.Niveau,
                       h.Nombre, h.MoyenneEleve, h.MoyenneClasse);
        return false;
    });
    std::sort(r.begin(), r.end());
    return r;
}

class ArchivageHistorique : public essai::EcoleDesMoyennes {
protected:
    // The year's context of the archive: the class's own periods, the year's averages.
    static ContexteCalcul ContexteAnnee() {
        ContexteCalcul k;
        k.Mode = 1;
        k.Periodes.GenreAffiche = 0;
        return k;
    }
    static TNote MoyenneEleve(uint32_t eleve, uint32_t service, uint32_t classe) {
        TNote brute = kNoteSansValeurEncore, ponderee = kNoteSansValeurEncore, troisieme = kNoteSansValeurEncore;
        SurEnregistrement(UniteEleves(), eleve, [&] {
            CalculerMoyennesEleveServiceAnnee(ContexteAnnee(), service, 0, classe, nullptr, brute, ponderee, troisieme);
        });
        return ponderee;
    }
    static TNote MoyenneClasse(uint32_t classe, uint32_t meta) {
        TNote brute = kNoteSansValeurEncore, ponderee = kNoteSansValeurEncore, troisieme = kNoteSansValeurEncore;
        SurEnregistrement(UniteClasses(), classe, [&] { CalculerMoyennesClasseMatiereAnnee(ContexteAnnee(), meta, 0, brute, troisieme, ponderee); });
        return ponderee;
    }
    static const EnregistrementHistorique* Groupe(const std::vector<EnregistrementHistorique>& t, uint32_t eleve, uint32_t meta) {
        for (const EnregistrementHistorique& h : t)
            if (h.EstGroupe && h.Eleve == eleve && h.MetaMatiere == meta) return &h;
        return nullptr;
    }
    static std::vector<EnregistrementHistorique> Tous() {
        std::vector<EnregistrementHistorique> r;
        ParcourirNumeros(UniteHistoriques().Table(), [&] {
            r.push_back(HistoriqueCourant());
            return false;
        });
        return r;
    }
};

TEST_F(ArchivageHistorique, ChaqueLigneEstLaMoyenneDesRoutines) {
    HistoriqueImporterBase(0, 0);
    const std::vector<EnregistrementHistorique> t = Tous();
    const uint32_t annee = uint32_t(AnneeDeDate(45900));
    EXPECT_EQ(annee, 2025u);
    const struct {
        const char* Nom;
        uint32_t Eleve, Service, Meta;
    } cas[] = {
        {"A French", A, FR, metaFR}, {"B French", B, FR, metaFR}, {"C French", C, FR, metaFR}, {"D French", D, FR, metaFR},
        {"A maths", A, MA, metaMA},  {"D maths", D, MA, metaMA},  {"A Latin", A, LAT, metaLAT}, {"B Latin", B, LAT, metaLAT},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const EnregistrementHistorique* h = Groupe(t, c.Eleve, c.Meta);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->Annee, annee);
        EXPECT_EQ(h->Classe, classe);
        EXPECT_EQ(h->Nombre, 1u);
        EXPECT_EQ(h->Groupe, h->Ident);
        const TNote attendue = MoyenneEleve(c.Eleve, c.Service, classe);
        EXPECT_TRUE(NoteEstNumerique(attendue)) << essai::EmTexte(attendue);
        EXPECT_EQ(h->MoyenneEleve, attendue) << essai::EmTexte(h->MoyenneEleve) << " / " << essai::EmTexte(attendue);
        EXPECT_EQ(h->MoyenneClasse, MoyenneClasse(classe, c.Meta));
    }
    EXPECT_EQ(Groupe(t, C, metaLAT), nullptr) << "C is not in the Latin group";
    EXPECT_EQ(t.size(), 10u) << "four pupils in French and maths, two in Latin, no detail";

    // Archived again: the year's history is replaced, nothing doubled.
    const std::vector<LigneLue> une = LignesArchivees();
    HistoriqueImporterBase(0, 0);
    EXPECT_EQ(LignesArchivees(), une);
}

// A group's service without a class gives no row; a service whose subject has no reference
// subject gives a row without class average. Archived in place, the older years and the annual
// appraisals stay as they are.
TEST_F(ArchivageHistorique, ServicesSansClasseOuSansMatiereDeReference) {
    ASSERT_TRUE(CreerMatiere("THEATRE", "THE", metaLAT, 0, false));
    const uint32_t theatre = NumeroCourant(UniteMatieres());
    NouveauService(theatre, 0, groupe, p2);
    ASSERT_TRUE(CreerMatiere("DESSIN", "DES", 0, 0, false));
    const uint32_t dessin = NumeroCourant(UniteMatieres());
    {
        // as a subject of an older file may be: the creation gives every subject one
        Matiere sansReference = MatiereCourante();
        sansReference.MetaMatiere = 0;
        ASSERT_TRUE(UniteMatieres().Modifier(&sansReference, UniteMatieres().Commande(2, 0)));
        ASSERT_EQ(LireEnregistrement<Matiere>(dessin)->MetaMatiere, 0u);
    }
    NouveauService(dessin, classe, 0, p2);
    LigneHistorique ancienne;
    ancienne.Annee = 2024;
    ancienne.Eleve = A;
    ancienne.Matiere = francais;
    ancienne.MetaMatiere = metaFR;
    ancienne.Classe = classe;
    ancienne.MoyenneEleve = EmN(9);
    HistoriqueAjouterLigne(ancienne);
    const uint32_t quatrieme = NiveauStandardArchivage('4');
    SurEnregistrement(UniteClasses(), classe, [&] { EXPECT_TRUE(ModifierNiveauClasse(quatrieme)); });
    ASSERT_TRUE(AppreciationsAnnuellesCreer(A, metaFR, quatrieme, 0, "Garde"));
    const uint32_t appreciations = UniteAppreciationsAnnuelles().Compter();

    HistoriqueImporterBase(0, 0);
    const std::vector<EnregistrementHistorique> t = Tous();
    uint32_t theatreLignes = 0, dessinLignes = 0, anciennes = 0;
    for (const EnregistrementHistorique& h : t) {
        if (h.Annee == 2024) {
            ++anciennes;
            EXPECT_EQ(h.MoyenneEleve, EmN(9));
            EXPECT_EQ(h.Nombre, 1u);
            continue;
        }
        if (h.Matiere == theatre) ++theatreLignes;
        if (h.Matiere == dessin) {
            ++dessinLignes;
            EXPECT_EQ(h.MetaMatiere, 0u);
            EXPECT_EQ(h.MoyenneClasse, kNoteSansValeur) << "no reference subject, no class average";
        }
    }
    EXPECT_EQ(theatreLignes, 0u) << "the group's service has no class";
    EXPECT_EQ(dessinLignes, 4u) << "a row for each pupil of the class";
    EXPECT_EQ(anciennes, 1u);
    EXPECT_EQ(UniteAppreciationsAnnuelles().Compter(), appreciations);
}

// A pupil who changed class is archived once, from his class over the year.
TEST_F(ArchivageHistorique, UnEleveQuiAChangeDeClasseEstCompteUneFois) {
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t autre = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(autre, 1));
    CreerRelationsPeriodeClassePourClasse(autre);
    const uint32_t fr3b = NouveauService(francais, autre, 0, p1);
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("E");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t E = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(classe, E, 45900, 45999));
    ASSERT_TRUE(CreerRelationClasseEleve(autre, E, 46000, 46200));
    ASSERT_EQ(LireClasseEleveEntreDates(E, 45900, 45900 + 364), autre);
    Noter(Test(fr3b, 2, kEmT2), {kEmRien, kEmRien, kEmRien, kEmRien});
    ASSERT_TRUE(NoteDEleveCreer(EmN(13), E, NumeroCourant(UniteTableDevoirs()), true));

    HistoriqueImporterBase(0, 0);
    const std::vector<EnregistrementHistorique> t = Tous();
    const EnregistrementHistorique* h = Groupe(t, E, metaFR);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Nombre, 1u) << "one visit";
    EXPECT_EQ(h->Classe, autre);
    EXPECT_EQ(h->MoyenneEleve, MoyenneEleve(E, fr3b, autre));
    EXPECT_EQ(Groupe(t, E, metaMA), nullptr) << "3A's maths were not his class's over the year";
}

// The year imported into another base (slot 1, a year later): its pupils, subjects, teachers and
// classes matched there, historical when made; imported twice, the same history as once.
TEST_F(ArchivageHistorique, UnImportVautDeux) {
    NumeroBaseCourante = 1;
    DefinirTables();
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classeUtilisateur = NumeroCourant(UniteClasses());
    NumeroBaseCourante = 0;
    struct Liberer {
        ~Liberer() {
            NumeroBaseCourante = 1;
            LibererTables();
            NumeroBaseCourante = 0;
        }
    } liberer;

    HistoriqueImporterBase(0, 1);
    NumeroBaseCourante = 1;
    const std::vector<LigneLue> une = LignesArchivees();
    const std::vector<EnregistrementHistorique> t = Tous();
    const uint32_t eleves = UniteEleves().Compter(), classes = UniteClasses().Compter(), professeurs = UniteProfesseurs().Compter();
    const uint32_t extraits = ElevesCompterExtraits();
    NumeroBaseCourante = 0;
    EXPECT_EQ(extraits, 0u) << "the pupils made for the history are not in the current extraction";
    EXPECT_EQ(une.size(), 10u);
    EXPECT_EQ(eleves, 4u);
    EXPECT_EQ(classes, 1u) << "3A found by its name";
    EXPECT_EQ(professeurs, 2u);
    for (const EnregistrementHistorique& h : t) {
        EXPECT_EQ(h.Classe, classeUtilisateur);
        EXPECT_NE(h.Eleve, 0u);
        EXPECT_NE(h.MetaMatiere, 0u);
    }
    {
        NumeroBaseCourante = 1;
        const auto premier = LireEnregistrement<Eleve>(t[0].Eleve);
        NumeroBaseCourante = 0;
        ASSERT_TRUE(premier);
        EXPECT_EQ(premier->Historique, 1) << "made for the history";
        EXPECT_EQ(premier->Extrait, 0) << "a former pupil is in no extraction";
    }
    // the source averages: A's French
    const TNote francaisA = MoyenneEleve(A, FR, classe);
    HistoriqueImporterBase(0, 1);
    NumeroBaseCourante = 1;
    EXPECT_EQ(LignesArchivees(), une);
    EXPECT_EQ(UniteEleves().Compter(), eleves);
    bool trouve = false;
    for (const EnregistrementHistorique& h : Tous()) {
        const auto e = LireEnregistrement<Eleve>(h.Eleve);
        const auto m = LireEnregistrement<MetaMatiere>(h.MetaMatiere);
        if (h.EstGroupe && e && m && e->Nom.Texte() == "A" && m->Nom.Texte() == "M0") {
            EXPECT_EQ(h.MoyenneEleve, francaisA);
            trouve = true;
        }
    }
    NumeroBaseCourante = 0;
    EXPECT_TRUE(trouve);
}

// The source's own history of an older year comes along, matched in the user's base; the source's
// year stays as archived; imported twice, the same as once.
TEST_F(ArchivageHistorique, LesAnneesAnterieuresDeLaSourceSuivent) {
    // 2024 in the source: A in French with one teacher and in maths with two subjects of the same
    // reference subject (a group and its two details)
    const auto ligne = [&](uint32_t eleve, uint32_t matiere, uint32_t meta, TNote moyenne) {
        LigneHistorique l;
        l.Annee = 2024;
        l.Eleve = eleve;
        l.Matiere = matiere;
        l.MetaMatiere = meta;
        l.Professeur = p1;
        l.Classe = classe;
        l.MoyenneEleve = moyenne;
        l.MoyenneClasse = EmN(11);
        return l;
    };
    ASSERT_TRUE(CreerMatiere("ALGEBRE", "ALG", metaMA, 0, false));
    const uint32_t algebre = NumeroCourant(UniteMatieres());
    const uint32_t mathsSource = LireEnregistrement<Service>(MA)->Matiere;
    HistoriqueAjouterLigne(ligne(A, francais, metaFR, EmN(15)));
    HistoriqueAjouterLigne(ligne(A, mathsSource, metaMA, EmN(10)));
    HistoriqueAjouterLigne(ligne(A, algebre, metaMA, EmN(14)));
    ASSERT_EQ(HistoriquesCompter(), 4u);

    NumeroBaseCourante = 1;
    DefinirTables();
    NumeroBaseCourante = 0;
    struct Liberer {
        ~Liberer() {
            NumeroBaseCourante = 1;
            LibererTables();
            NumeroBaseCourante = 0;
        }
    } liberer;

    HistoriqueImporterBase(0, 1);
    NumeroBaseCourante = 1;
    const std::vector<LigneLue> une = LignesArchivees();
    EXPECT_EQ(HistoriquesAnnees(), (std::vector<int32_t>{2024, 2025}));
    std::map<std::string, TNote> groupes2024;
    uint32_t details2024 = 0;
    for (const EnregistrementHistorique& h : Tous()) {
        if (h.Annee != 2024) continue;
        const auto e = LireEnregistrement<Eleve>(h.Eleve);
        const auto m = LireEnregistrement<MetaMatiere>(h.MetaMatiere);
        ASSERT_TRUE(e && m);
        EXPECT_EQ(e->Nom.Texte(), "A");
        EXPECT_EQ(h.MoyenneClasse, EmN(11));
        if (h.EstGroupe) groupes2024[m->Nom.Texte()] = h.MoyenneEleve;
        else ++details2024;
    }
    NumeroBaseCourante = 0;
    EXPECT_EQ(groupes2024, (std::map<std::string, TNote>{{"M0", EmN(15)}, {"M1", EmN(12)}}));
    EXPECT_EQ(details2024, 2u) << "the maths group keeps its two subjects";
    EXPECT_EQ(std::count_if(une.begin(), une.end(), [](const LigneLue& l) { return std::get<0>(l) == 2025u; }), 10)
        << "the source's own year, as archived";

    HistoriqueImporterBase(0, 1);
    NumeroBaseCourante = 1;
    EXPECT_EQ(LignesArchivees(), une);
    NumeroBaseCourante = 0;
}

// The 4EME appraisals of the source year follow the pupil now in a 3EME class of the user's base
// when that year was his 4EME year: the year before, or two years before for a repeating pupil.
// They replace those he had there at 4EME, without their service; other levels never come.
TEST_F(ArchivageHistorique, LesAppreciationsDeQuatriemeSuiventLEleveEnTroisieme) {
    const uint32_t quatriemeSource = NiveauStandardArchivage('4'), troisiemeSource = NiveauStandardArchivage('3');
    ASSERT_NE(quatriemeSource, 0u);
    SurEnregistrement(UniteClasses(), classe, [&] { EXPECT_TRUE(ModifierNiveauClasse(quatriemeSource)); });
    ASSERT_TRUE(AppreciationsAnnuellesCreer(A, 0, quatriemeSource, 0, "Bonne annee"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(A, metaFR, quatriemeSource, FR, "Lecteur attentif"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(A, metaMA, troisiemeSource, 0, "Pas de la 4EME"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(B, 0, quatriemeSource, 0, "Autre eleve"));
    const std::vector<std::string> reportees = {":Bonne annee", "M0:Lecteur attentif"}, anciennes = {":Ancienne"};
    const struct {
        const char* Nom;
        double Decalage; // the user's first day after the source's
        bool Redoublant;
        char Niveau;     // the level of the user's class
        bool Reportees;
    } cas[] = {
        {"the year after, in 3EME", 365, false, '3', true},
        {"two years after, repeating, in 3EME", 730, true, '3', true},
        {"two years after, not repeating", 730, false, '3', false},
        {"the year after, repeating, in 3EME", 365, true, '3', true},
        {"three years after, repeating", 1095, true, '3', false},
        {"the year after, in 2NDE", 365, false, '2', false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        NumeroBaseCourante = 1;
        DefinirTables();
        CalendrierBase k;
        k.PremierJour = 45900 + c.Decalage;
        k.DernierJour = k.PremierJour + 300;
        EcrireCalendrier(k);
        const uint32_t quatrieme = NiveauStandardArchivage('4'), niveau = NiveauStandardArchivage(c.Niveau);
        ASSERT_TRUE(CreerClasse("3B"));
        const uint32_t classeUtilisateur = NumeroCourant(UniteClasses());
        // the class's name may have given it its level already
        if (ClasseCourante().Niveau != niveau) {
            ASSERT_TRUE(ModifierNiveauClasse(niveau));
        }
        ASSERT_EQ(ClasseCourante().Niveau, niveau);
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("A");
        e.AnneeCourante.Redoublant = c.Redoublant ? 1 : 0;
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        const uint32_t eleve = NumeroCourant(UniteEleves());
        ASSERT_TRUE(CreerRelationClasseEleve(classeUtilisateur, eleve, k.PremierJour, k.DernierJour));
        ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, 0, quatrieme, 0, "Ancienne"));
        NumeroBaseCourante = 0;

        HistoriqueImporterBase(0, 1);
        NumeroBaseCourante = 1;
        EXPECT_EQ(AppreciationsArchivage(eleve, quatrieme), c.Reportees ? reportees : anciennes);
        EXPECT_EQ(UniteAppreciationsAnnuelles().Compter(), c.Reportees ? 2u : 1u) << "B and the 3EME appraisal stay behind";
        LibererTables();
        NumeroBaseCourante = 0;
    }
    // the source keeps its own
    EXPECT_EQ(UniteAppreciationsAnnuelles().Compter(), 4u);
}

// A pupil found by his national number takes the road-safety and IT levels he lacks from the source;
// one found by his name keeps his own.
TEST_F(ArchivageHistorique, LEleveTrouveParSonNumeroNationalPrendSesCertifications) {
    const struct {
        uint32_t Eleve;
        const char* National;
        uint8_t Assr, B2i;
    } sources[] = {{A, "0123456789AB", 3, 1}, {B, "", 2, 1}, {C, "0123456789CC", 1, 3}};
    for (const auto& s : sources) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), s.Eleve));
        if (*s.National) {
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::NumeroNational, std::string(s.National)));
        }
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::CertificationSecurite, s.Assr));
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::TitulaireB2I, s.B2i));
    }
    NumeroBaseCourante = 1;
    DefinirTables();
    struct Attendu {
        const char* Nom;
        const char* National;
        uint8_t Assr, B2i, AssrApres, B2iApres;
    };
    // under another name, A is found by his number; C keeps the IT level he has
    const Attendu attendus[] = {{"ANCIEN NOM", "0123456789AB", 0, 0, 3, 1}, {"B", "", 0, 0, 0, 0}, {"C", "0123456789CC", 2, 2, 2, 2}};
    std::vector<uint32_t> numeros;
    for (const Attendu& a : attendus) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(a.Nom);
        e.NumeroNational.Affecter(a.National);
        e.NiveauASSR = a.Assr;
        e.NiveauB2I = a.B2i;
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        numeros.push_back(NumeroCourant(UniteEleves()));
    }
    NumeroBaseCourante = 0;
    struct Liberer {
        ~Liberer() {
            NumeroBaseCourante = 1;
            LibererTables();
            NumeroBaseCourante = 0;
        }
    } liberer;

    HistoriqueImporterBase(0, 1);
    NumeroBaseCourante = 1;
    for (size_t i = 0; i < numeros.size(); ++i) {
        SCOPED_TRACE(attendus[i].Nom);
        const auto e = LireEnregistrement<Eleve>(numeros[i]);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->NiveauASSR, attendus[i].AssrApres);
        EXPECT_EQ(e->NiveauB2I, attendus[i].B2iApres);
    }
    EXPECT_EQ(UniteEleves().Compter(), 4u) << "D alone is made";
    bool historiqueA = false;
    for (const EnregistrementHistorique& h : Tous()) historiqueA = historiqueA || h.Eleve == numeros[0];
    EXPECT_TRUE(historiqueA) << "A's rows go to the pupil of his number";
    NumeroBaseCourante = 0;
}

} // namespace
