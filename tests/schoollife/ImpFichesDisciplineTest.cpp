// The punishment and sanction sheets laid out as rows, without a base: what each kind of punishment
// and of sanction prints, a sheet ending on a page's last row, a text running over a page, and for
// every page size and kind that no row is lost and that every page a sheet runs over starts with its
// title. The texts are cut at a fixed number of characters a line, so the rows do not hang on a font.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/discipline/ImpFichesDiscipline.h"
#include "schoollife/discipline/ImpListesDiscipline.h"

using namespace tvl;

namespace {

// Words wrapped at `largeur` characters, one paragraph per CR LF, an empty text one empty line.
std::vector<std::string> CouperImpFiches(const std::string& texte, size_t largeur) {
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (;;) {
        const size_t fin = texte.find("\r\n", debut);
        std::istringstream mots(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        std::string mot, ligne;
        bool vide = true;
        while (mots >> mot) {
            vide = false;
            if (!ligne.empty() && ligne.size() + 1 + mot.size() > largeur) {
                lignes.push_back(ligne);
                ligne.clear();
            }
            ligne += (ligne.empty() ? "" : " ") + mot;
        }
        if (vide || !ligne.empty()) lignes.push_back(ligne);
        if (fin == std::string::npos) break;
        debut = fin + 2;
    }
    return lignes;
}

struct FichesEssaiImp {
    std::vector<LigneImpFicheDiscipline> lignes;
    ReglesFichesDiscipline regles;
    explicit FichesEssaiImp(uint32_t parPage, size_t largeur = 40) {
        regles.LignesParPage = parPage;
        regles.Couper = [largeur](const std::string& t) { return CouperImpFiches(t, largeur); };
    }
    ConstructionFichesDiscipline K() { return ConstructionFichesDiscipline(lignes, regles); }
};

std::string CleImpFiches(const char* cle) { return TraduireCle(cle); }

TextesFichePunition PunitionImpFiches(uint8_t genre) {
    TextesFichePunition t;
    t.Genre = genre;
    t.Nature = "Retenue";
    t.Eleve = "DURAND Paul";
    t.Classe = "6A";
    t.Date = "12/10/2026";
    t.Heure = "10h00";
    t.Demandeur = "M. MARTIN";
    t.FonctionDemandeur = "Professeur";
    t.Duree = "2h00";
    t.Motif = "Bavardage";
    t.Circonstances = "En cours";
    t.Travail = "Exercices";
    t.DateProgrammation = "15/10/2026";
    t.HeureProgrammation = "14h00";
    t.Salle = "B12";
    t.Surveillant = "Mme PETIT";
    t.FonctionSurveillant = "CPE";
    t.Etat = 1;
    t.DateRealisation = "15/10/2026";
    t.Commentaire = "Fait";
    return t;
}

TextesFicheSanction SanctionImpFiches(uint8_t genre) {
    TextesFicheSanction t;
    t.Genre = genre;
    t.Nature = "Exclusion";
    t.Eleve = "DURAND Paul";
    t.Classe = "6A";
    t.Date = "12/10/2026";
    t.Agent = "M. LEROY Jean";
    t.Motif = "Violence";
    t.Duree = genre == 3 ? "02/11/26" : genre == 2 ? "le 02/11" : "";
    t.Commentaire = "Vu avec la famille";
    return t;
}

// A row as "kind|label|value".
std::string RangeeImpFiches(const LigneImpFicheDiscipline& l) {
    return std::to_string(l.Genre) + "|" + l.Libelle.Texte() + "|" + l.Valeur.Texte();
}
std::vector<std::string> RangeesImpFiches(const std::vector<LigneImpFicheDiscipline>& lignes) {
    std::vector<std::string> v;
    for (const auto& l : lignes)
        if (l.Genre != kFicheImpVide) v.push_back(RangeeImpFiches(l));
    return v;
}

// Every kind: the rows in order (blank rows left out), on a page that holds the whole sheet.
TEST(ImpFichesDiscipline, ChaqueGenreDePunitionDitSesLignes) {
    const std::string titre = "1|Retenue " + CleImpFiches("TvlConstDe") + " DURAND Paul - 6A|";
    const std::string notifie = CleImpFiches("EcnImpFichePunitionNotifieLe") + " 12/10/2026";
    const std::string par = " " + CleImpFiches("EcnProfesseurPar") + " M. MARTIN";
    const std::string duree = "3|" + CleImpFiches("TvlConstDuree") + " :|2h00", motif = "3|" + CleImpFiches("TvlConstMotif") + " :|Bavardage";
    const std::string circ = "3|" + CleImpFiches("EcnSaisiePunitionCirconstances") + " :|En cours", taf = "3|" + CleImpFiches("TvlColonTAF") + " :|Exercices";
    const std::string salle = "3|" + CleImpFiches("TvlConstSalle") + " :|B12", surv = "3|" + CleImpFiches("EcnImpFichePunitionSurveilleePar") + " :|Mme PETIT - CPE";
    const std::string realisee = "2|" + CleImpFiches("TvlColonRealiseeLe") + " 15/10/2026|", comm = "3|" + CleImpFiches("TvlColonCommentaire") + " :|Fait";
    const std::string programme = "2|" + CleImpFiches("EcnImpFichePunitionProgrammeLe") + " 15/10/2026 " + CleImpFiches("TvlConstA") + " 14h00|";
    struct Cas {
        uint8_t genre;
        std::vector<std::string> attendu;
    };
    const Cas cas[] = {
        // an exclusion from the course: its hour after the date, no scheduling, no outcome
        {0, {titre, "2|" + notifie + " " + CleImpFiches("TvlConstA") + " 10h00" + par + "| - Professeur", duree, motif, circ, taf}},
        {1, {titre, "2|" + notifie + par + "| - Professeur", duree, motif, circ, taf, programme, salle, surv, realisee, comm}},
        {2, {titre, "2|" + notifie + par + "| - Professeur", duree, motif, circ, taf, programme, salle, surv, realisee, comm}},
        // extra homework: no duration, a date to hand in, neither room nor supervisor
        {3, {titre, "2|" + notifie + par + "| - Professeur", motif, circ, taf, "2|" + CleImpFiches("EcnImpFichePunitionARendreLe") + " 15/10/2026|", realisee, comm}},
        {4, {titre, "2|" + notifie + par + "| - Professeur", duree, motif, circ, taf, programme, salle, surv, realisee, comm}},
    };
    for (const Cas& c : cas) {
        FichesEssaiImp f(60);
        auto k = f.K();
        AjouterFichePunition(k, PunitionImpFiches(c.genre));
        EXPECT_EQ(RangeesImpFiches(f.lignes), c.attendu) << "kind " << int(c.genre);
        EXPECT_EQ(f.lignes.size(), 60u) << "the page filled: the next sheet starts a page";
    }
}

TEST(ImpFichesDiscipline, EtatsEtValeursVidesDUnePunition) {
    struct Cas {
        uint8_t etat;
        std::string entete;
    };
    const Cas cas[] = {{0, CleImpFiches("EcnImpFichePunitionARealiser")},
                       {1, CleImpFiches("TvlColonRealiseeLe") + "  - "},
                       {2, CleImpFiches("EcnImpFichePunitionNonRealisee")},
                       {7, ""}};
    for (const Cas& c : cas) {
        TextesFichePunition t = PunitionImpFiches(1);
        t.Etat = c.etat;
        t.DateRealisation = "         ";
        // blank values print " - "; no requester, no "par"; no function, no value in the heading
        t.Demandeur = "  ";
        t.FonctionDemandeur.clear();
        t.Salle.clear();
        t.Surveillant = "Mme PETIT";
        t.FonctionSurveillant.clear();
        t.Circonstances.clear();
        FichesEssaiImp f(60);
        auto k = f.K();
        AjouterFichePunition(k, t);
        const std::vector<std::string> r = RangeesImpFiches(f.lignes);
        ASSERT_EQ(r.size(), 11u);
        EXPECT_EQ(r[1], "2|" + CleImpFiches("EcnImpFichePunitionNotifieLe") + " 12/10/2026|");
        EXPECT_EQ(r[4], "3|" + CleImpFiches("EcnSaisiePunitionCirconstances") + " :| - ");
        EXPECT_EQ(r[7], "3|" + CleImpFiches("TvlConstSalle") + " :| - ");
        EXPECT_EQ(r[8], "3|" + CleImpFiches("EcnImpFichePunitionSurveilleePar") + " :|Mme PETIT");
        EXPECT_EQ(r[9], "2|" + c.entete + "|") << int(c.etat);
    }
}

TEST(ImpFichesDiscipline, ChaqueGenreDeSanctionDitSaDuree) {
    struct Cas {
        uint8_t genre;
        std::string duree; // the duration row, none when empty
    };
    const Cas cas[] = {
        {0, ""},
        {1, ""},
        {2, "3|" + CleImpFiches("TvlConstDuree") + " :|le 02/11"},
        // a definitive exclusion: from its start
        {3, "3|" + CleImpFiches("EcnImpFicheSanctionAPartirDu") + " :|02/11/26"},
        {4, "3|" + CleImpFiches("TvlConstDuree") + " :| - "},
    };
    for (const Cas& c : cas) {
        FichesEssaiImp f(40);
        auto k = f.K();
        AjouterFicheSanction(k, SanctionImpFiches(c.genre));
        std::vector<std::string> attendu = {"1|Exclusion " + CleImpFiches("TvlConstDe") + " DURAND Paul - 6A|",
                                            "2|" + CleImpFiches("EcnImpFichePunitionNotifieLe") + " 12/10/2026 - M. LEROY Jean|",
                                            "3|" + CleImpFiches("TvlConstMotif") + " :|Violence"};
        if (!c.duree.empty()) attendu.push_back(c.duree);
        attendu.push_back("3|" + CleImpFiches("TvlColonCommentaire") + " :|Vu avec la famille");
        EXPECT_EQ(RangeesImpFiches(f.lignes), attendu) << "kind " << int(c.genre);
    }
}

TEST(ImpFichesDiscipline, DureeDUneSanctionSelonSonGenre) {
    const double lundi = EncoderDate(2026, 11, 2), mercredi = EncoderDate(2026, 11, 4);
    const std::string aprem = CleImpFiches("TvlAffSaisieSanctionAprem"), matin = CleImpFiches("TvlAffSaisieSanctionMatin");
    const std::string du = CleImpFiches("EcnImpFicheSanctionDu"), au = CleImpFiches("EcnAbsenceEleveAu"), le = CleImpFiches("EcnImpFicheSanctionLe");
    struct Cas {
        uint8_t genre;
        double debut, fin;
        float duree;
        uint8_t demi;
        std::string attendu;
    };
    const Cas cas[] = {
        {2, lundi, mercredi, 3, 0, du + " 02/11 " + au + " 04/11"},
        {2, lundi, mercredi, 2.5f, 1, du + " 02/11 " + aprem + " " + au + " 04/11"},
        {2, lundi, lundi + 0.5, 1, 0, le + " 02/11"},
        {2, lundi, lundi, 0.5f, 0, le + " 02/11 " + matin},
        {2, lundi, lundi, 0.5f, 1, le + " 02/11 " + aprem},
        {2, 0, mercredi, 3, 0, ""},
        {2, lundi, 0, 3, 0, ""},
        {3, lundi, 0, 0, 0, "02/11/26"},
        {3, 0, 0, 0, 0, ""},
        {0, lundi, mercredi, 3, 0, ""},
        {4, lundi, mercredi, 3, 0, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteDureeSanctionFiche(c.genre, c.debut, c.fin, c.duree, c.demi), c.attendu)
            << int(c.genre) << " " << c.debut << " " << c.fin << " " << c.duree;
}

// A detention sheet is 18 rows: on 18-row pages it ends on the last row, adds no blank row, and the
// next sheet starts the next page with its own title, not a continued one.
TEST(ImpFichesDiscipline, FicheQuiFinitSurLaDerniereLigne) {
    FichesEssaiImp f(18);
    auto k = f.K();
    AjouterFichePunition(k, PunitionImpFiches(1));
    ASSERT_EQ(f.lignes.size(), 18u);
    EXPECT_EQ(f.lignes.back().Genre, kFicheImpLibelle) << "the comment on the last row";
    TextesFichePunition autre = PunitionImpFiches(1);
    autre.Eleve = "BLANC Lea";
    AjouterFichePunition(k, autre);
    ASSERT_EQ(f.lignes.size(), 36u);
    EXPECT_EQ(RangeeImpFiches(f.lignes[18]), "1|Retenue " + CleImpFiches("TvlConstDe") + " BLANC Lea - 6A|");
    for (uint32_t i = 0; i < f.lignes.size(); ++i) EXPECT_EQ(f.lignes[i].Numero, i + 1);
}

// Circumstances of five lines from the eighth row of ten-row pages: three on the first page, the
// next page the title "(suite)", two blank rows, then the two lines left with no label.
TEST(ImpFichesDiscipline, TexteATraversUnePage) {
    FichesEssaiImp f(10, 12);
    auto k = f.K();
    TextesFichePunition t = PunitionImpFiches(1);
    // two paragraphs: a line, then a text wrapped over four lines
    t.Circonstances = "un deux\r\ntrois quatre cinq six sept huit dix onze";
    ASSERT_EQ(CouperImpFiches(t.Circonstances, 12).size(), 5u);
    AjouterFichePunition(k, t);
    const auto r = [&](size_t n) { return RangeeImpFiches(f.lignes[n - 1]); };
    const std::vector<std::string> lignes = CouperImpFiches(t.Circonstances, 12);
    EXPECT_EQ(r(8), "3|" + CleImpFiches("EcnSaisiePunitionCirconstances") + " :|" + lignes[0]);
    EXPECT_EQ(r(9), "3||" + lignes[1]);
    EXPECT_EQ(r(10), "3||" + lignes[2]);
    EXPECT_EQ(r(11), "1|Retenue " + CleImpFiches("TvlConstDe") + " DURAND Paul - 6A (" + CleImpFiches("TvlConstSuite") + ")|");
    EXPECT_EQ(f.lignes[11].Genre, kFicheImpVide);
    EXPECT_EQ(f.lignes[12].Genre, kFicheImpVide);
    EXPECT_EQ(r(14), "3||" + lignes[3]);
    EXPECT_EQ(r(15), "3||" + lignes[4]);
    EXPECT_EQ(r(16), "3|" + CleImpFiches("TvlColonTAF") + " :|Exercices");
}

// For every page size from the least allowed and every kind, with long texts: every page a sheet
// covers starts with its title (continued after the first), no heading sits on the last row of a
// page of more than four rows, each sheet starts a page, and every line of every text is printed
// once, in order.
TEST(ImpFichesDiscipline, AucuneLignePerdueAuxSautsDePage) {
    const std::string long_ = "Lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore";
    for (uint32_t P = kLignesParPageMinFiches; P <= 24; ++P) {
        for (int sorte = 0; sorte < 10; ++sorte) {
            FichesEssaiImp f(P, 14);
            auto k = f.K();
            std::vector<std::string> attendues; // the value lines of the texts, in order
            const auto textes = [&](const std::vector<std::string>& t) {
                for (const std::string& s : t) {
                    const std::vector<std::string> lignes = CouperImpFiches(s, 14);
                    for (size_t i = 0; i < lignes.size(); ++i) attendues.push_back(i == 0 && lignes[i].empty() ? " - " : lignes[i]);
                }
            };
            for (int fiche = 0; fiche < 2; ++fiche) {
                if (sorte < 5) {
                    TextesFichePunition t = PunitionImpFiches(uint8_t(sorte));
                    t.Circonstances = long_;
                    t.Travail = long_ + "\r\n" + long_;
                    t.Commentaire = long_;
                    AjouterFichePunition(k, t);
                    textes({t.Circonstances, t.Travail});
                    if (sorte != 0) textes({t.Commentaire});
                } else {
                    TextesFicheSanction t = SanctionImpFiches(uint8_t(sorte - 5));
                    t.Commentaire = long_ + "\r\n\r\n" + long_;
                    AjouterFicheSanction(k, t);
                    textes({t.Commentaire});
                }
            }
            const std::string cas = "P=" + std::to_string(P) + " kind " + std::to_string(sorte);
            ASSERT_EQ(f.lignes.size() % P, 0u) << cas;
            std::vector<std::string> lues;
            int fichesVues = 0;
            for (size_t i = 0; i < f.lignes.size(); ++i) {
                const LigneImpFicheDiscipline& l = f.lignes[i];
                EXPECT_EQ(l.Numero, i + 1) << cas;
                if (i % P == 0) {
                    EXPECT_EQ(l.Genre, kFicheImpTitre) << cas << " page " << i / P + 1;
                    const bool suite = l.Libelle.Texte().find("(" + CleImpFiches("TvlConstSuite") + ")") != std::string::npos;
                    if (!suite) ++fichesVues;
                } else {
                    EXPECT_NE(l.Genre, kFicheImpTitre) << cas << " row " << i + 1;
                }
                // a heading, drawn over two rows, never on a page's last row but on the smallest
                // pages, where it is the only row for content
                if (P > kLignesParPageMinFiches && i % P == P - 1) {
                    EXPECT_NE(l.Genre, kFicheImpEntete) << cas << " row " << i + 1;
                }
                // the blocks' lines: the rows with a value after a block label or with no label
                const std::string lib = l.Libelle.Texte();
                const bool bloc = lib == CleImpFiches("EcnSaisiePunitionCirconstances") + " :" || lib == CleImpFiches("TvlColonTAF") + " :" ||
                                  lib == CleImpFiches("TvlColonCommentaire") + " :";
                if (l.Genre == kFicheImpLibelle && (bloc || lib.empty())) lues.push_back(l.Valeur.Texte());
            }
            EXPECT_EQ(fichesVues, 2) << cas;
            EXPECT_EQ(lues, attendues) << cas;
        }
    }
}

// A detention on 11-row pages: its scheduling heading would be the page's last row; it opens the
// next page under the continued title instead.
TEST(ImpFichesDiscipline, EnteteJamaisEnBasDePage) {
    FichesEssaiImp f(11);
    auto k = f.K();
    AjouterFichePunition(k, PunitionImpFiches(1));
    ASSERT_GE(f.lignes.size(), 15u);
    EXPECT_EQ(f.lignes[9].Genre, kFicheImpVide);
    EXPECT_EQ(f.lignes[10].Genre, kFicheImpVide);
    EXPECT_EQ(RangeeImpFiches(f.lignes[11]), "1|Retenue " + CleImpFiches("TvlConstDe") + " DURAND Paul - 6A (" + CleImpFiches("TvlConstSuite") + ")|");
    EXPECT_EQ(RangeeImpFiches(f.lignes[14]), "2|" + CleImpFiches("EcnImpFichePunitionProgrammeLe") + " 15/10/2026 " + CleImpFiches("TvlConstA") + " 14h00|");
}

TEST(ImpFichesDiscipline, TextesCoupesA255) {
    FichesEssaiImp f(20, 1000);
    auto k = f.K();
    TextesFicheSanction t = SanctionImpFiches(0);
    t.Nature = std::string(300, 'N');
    t.Commentaire = std::string(300, 'c');
    AjouterFicheSanction(k, t);
    EXPECT_EQ(f.lignes[0].Libelle.Texte(), std::string(255, 'N'));
    const auto& derniere = *std::find_if(f.lignes.rbegin(), f.lignes.rend(), [](const auto& l) { return l.Genre == kFicheImpLibelle; });
    EXPECT_EQ(derniere.Valeur.Texte(), std::string(255, 'c'));
}

TEST(ImpFichesDiscipline, TexteOuTiret) {
    EXPECT_EQ(TexteOuTiretFiche(""), " - ");
    EXPECT_EQ(TexteOuTiretFiche("          "), " - ");
    EXPECT_EQ(TexteOuTiretFiche(" a "), " a ");
}

} // namespace

namespace {

// The rows the radios choose, on forms made from a request alone: the sheets follow the selected
// rows in ascending row order, or every row in the list's order; the list printout follows its
// selection in the order it was made, or every row.
TEST(ImpFichesDiscipline, RangsChoisisParLesBoutonsRadio) {
    DemandeImpFichesDiscipline d;
    d.Lignes = {{10, 1, 1}, {20, 2, 1}, {30, 3, 1}};
    d.Selection = {3, 1, 9};
    TFicheImpSaisiePunitionSanction f(d);
    EXPECT_TRUE(f.Erreur.empty());
    const auto evenements = [&f] {
        std::vector<uint32_t> v;
        for (const ElementFicheDiscipline& e : f.ElementsAImprimer()) v.push_back(e.Evenement);
        return v;
    };
    f.QRVCLImprimante->CocherRessourceSelection(true);
    EXPECT_EQ(evenements(), (std::vector<uint32_t>{10, 30}));
    f.QRVCLImprimante->CocherRessourceExtraction(true);
    EXPECT_EQ(evenements(), (std::vector<uint32_t>{10, 20, 30}));
    // an empty list: the form says so instead of opening
    TFicheImpSaisiePunitionSanction vide(DemandeImpFichesDiscipline{});
    EXPECT_EQ(vide.Erreur, TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));

    DemandeImpListesDiscipline l;
    l.Liste = kListeImpPunitions;
    for (const char* nom : {"A.", "B.", "C."}) {
        LignePunition p{};
        p.Genre = 1;
        p.NomEleve.Affecter(nom);
        l.Punitions.push_back(p);
    }
    l.Selection = {3, 1};
    TFicheImpSanctionsPunitionsListe liste(l);
    const auto noms = [&liste] {
        std::vector<std::string> v;
        for (const LigneImpListeDiscipline& r : liste.LignesAImprimer()) v.push_back(r.Eleve.Texte());
        return v;
    };
    liste.QRVCLImprimante1->CocherRessourceSelection(true);
    EXPECT_EQ(noms(), (std::vector<std::string>{"C.", "A."}));
    liste.QRVCLImprimante1->CocherRessourceTout(true);
    EXPECT_EQ(noms(), (std::vector<std::string>{"A.", "B.", "C."}));
    TFicheImpSanctionsPunitionsListe sansLigne(DemandeImpListesDiscipline{});
    EXPECT_EQ(sansLigne.Erreur, TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
}

} // namespace
