// The statistics printouts over data laid out as the computations leave them: the class profile
// (blocks of classes, the total column on the first block only, the header rows repeated at a page
// break, the category column limited by the font), the establishment statistics (blocks of columns,
// whole count texts, a rubric over a page break) and the punishment statistics (column pages, the
// mean column alone on its page, "-" for an empty cell, the expanded reasons without changing the
// screen's folding), each read back from its PDF with pdftotext; a page too narrow refused with the
// no-room message; black and white as a PNG.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "BaseImpressionEssai.h"
#include "foundation/ValeursNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpProfilClasse.h"
#include "printouts/results/EcnImpStatEtablissement.h"
#include "printouts/results/EcnImpStatPunitionSanction.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlNaturePunition.h"

namespace tvl {
namespace {

std::string Utf8ImpStat(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
std::string CleImpStat(const char* cle) { return Utf8ImpStat(TraduireCle(cle)); }

size_t CompterImpStat(const std::string& texte, const std::string& motif) {
    size_t n = 0;
    for (size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
    return n;
}

// The preview written as a PDF and a PNG of its pages; the PDF's text (empty without a preview).
template <class Fiche> std::string ApercuImpStat(Fiche& fiche, const std::string& nom) {
    const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
    QFile::remove(QString::fromStdString(pdf));
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
    };
    QTest::mouseClick(fiche.QRVCLImprimante1->BtnApercu, Qt::LeftButton);
    if (!QFile::exists(QString::fromStdString(pdf))) return {};
    return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
}

// A margin typed in the panel as the user types it.
// The edit's mask is "9,99" centimetres: "300" typed from its start is 3 cm.
void MargeImpStat(TQRVCLImprimante* p, int indice, const char* valeur) {
    QLineEdit* e = p->EditsMarges[size_t(indice)];
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClicks(e, valeur);
    QTest::keyClick(e, Qt::Key_Return);
}

void TailleImpStat(TQRVCLImprimante* p, const char* taille) {
    const int i = p->ComboTaille->findText(taille);
    ASSERT_GE(i, 0) << taille;
    p->ComboTaille->setFocus();
    while (p->ComboTaille->currentIndex() < i) QTest::keyClick(p->ComboTaille, Qt::Key_Down);
    while (p->ComboTaille->currentIndex() > i) QTest::keyClick(p->ComboTaille, Qt::Key_Up);
}

class ImpStatistiques : public ::essai::BaseImpressionVide {
protected:
    std::vector<uint32_t> classes;
    std::vector<std::string> noms;

    void SetUp() override {
        ::essai::BaseImpressionVide::SetUp();
        for (const char* n : {"3A", "3B", "3C", "3D", "3E", "3F"}) {
            ASSERT_TRUE(CreerClasse(n));
            classes.push_back(NumeroCourant(UniteClasses()));
            noms.push_back(n);
        }
    }
    void TearDown() override {
        for (const char* cle : {"impProfilClasse", "impStatEtablissement", "impStatPunition", "impStatSanction"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(cle)) p->Vider();
        ::essai::BaseImpressionVide::TearDown();
    }
};

// ---- The class profile ---------------------------------------------------------------------------

TEST(ImpProfilClasseColonnes, PairesEtCategorieSelonLaPolice) {
    struct Cas {
        double f, option;
        uint32_t paires;
        double categorie;  // tenths of a millimetre
    };
    for (const Cas& c : {Cas{8, 1.9, 4, 190}, Cas{20, 9.0, 1, 475}, Cas{8, 9.9, 1, 990}, Cas{8, 1.0, 4, 100}}) {
        SCOPED_TRACE(c.f);
        const ColonnesImpProfilClasse k = CalculerColonnesImpProfilClasse(1900, c.f, c.option);
        EXPECT_EQ(k.NombrePaires, c.paires);
        EXPECT_NEAR(k.Categorie, c.categorie, 1e-6);
        EXPECT_NEAR(k.Rubrique, c.f * 190 / 8, 1e-6);
        EXPECT_EQ(k.Paires.size(), c.paires);
        double somme = k.Rubrique + k.Categorie;
        for (double l : k.Paires) somme += 2 * l;
        EXPECT_LE(somme, 1900 + 1e-6) << "the pairs fit the page";
    }
    double v = 0;
    struct Saisie {
        const char* texte;
        bool lue;
        double largeur;
    };
    for (const Saisie& s : {Saisie{"0,5", true, 1.0}, Saisie{"9.9", true, 9.9}, Saisie{"12", true, 9.9}, Saisie{" 2,5 ", true, 2.5}, Saisie{"2,57", true, 2.6}, Saisie{"0,96", true, 1.0},
                            Saisie{"abc", false, 0}, Saisie{"", false, 0}}) {
        SCOPED_TRACE(s.texte);
        v = 0;
        EXPECT_EQ(LireLargeurImpProfilClasse(s.texte, v), s.lue);
        if (s.lue) {
            EXPECT_DOUBLE_EQ(v, s.largeur);
        }
    }
    EXPECT_EQ(PourcentageImpProfilClasse(0.5, true), std::string("0") + SeparateurDecimal + "5");
    EXPECT_EQ(PourcentageImpProfilClasse(0.5, false), std::string(1, SeparateurDecimal) + "5");
    EXPECT_EQ(PourcentageImpProfilClasse(100, false), "100");
}

// Six classes, the default bands, one birth year, one unknown establishment; a class with no girl.
TDonneesProfilClasses ProfilImpStat(const std::vector<uint32_t>& classes, int annees) {
    TDonneesProfilClasses d;
    d.NumerosClasses = classes;
    const size_t n = classes.size();
    d.EffectifsComptes.assign(n, 20);
    d.EffectifsClasses.assign(n, 21);
    d.MoyennesClasses.assign(n, ReelEnNote(11.25));
    d.ElevesClasses.resize(n);
    d.TotalEleves = int32_t(20 * n);
    for (int a = 0; a < annees; ++a) d.AnneesNaissance.push_back(2010 + a);
    d.Etablissements = {0};
    auto ligne = [&](uint32_t rubrique, uint32_t categorie, int32_t parClasse) {
        TLigneProfil l;
        l.Rubrique = rubrique;
        l.Categorie = categorie;
        l.NombresClasses.assign(n, parClasse);
        l.MoyennesClasses.assign(n, ReelEnNote(12.5));
        l.Total = parClasse * int32_t(n);
        l.Moyenne = ReelEnNote(12.5);
        d.Lignes.push_back(l);
    };
    ligne(kRubriqueProfilSexe, 1, 10);
    d.Lignes.back().NombresClasses[0] = 0;
    d.Lignes.back().Total -= 10;
    ligne(kRubriqueProfilSexe, 2, 10);
    for (int a = 1; a <= annees; ++a) ligne(kRubriqueProfilAnneeNaissance, uint32_t(a), a == 1 ? 20 : 0);
    ligne(kRubriqueProfilRedoublant, 1, 1);
    ligne(kRubriqueProfilRedoublant, 2, 19);
    for (uint32_t c = 1; c <= 5; ++c) ligne(kRubriqueProfilTranche, c, 4);
    ligne(kRubriqueProfilEtablissement, 1, 20);
    return d;
}

TEST_F(ImpStatistiques, ProfilBlocsDeClassesEtTitres) {
    test::ImprimantesEssai imprimantes;
    TDonneesProfilClasses d = ProfilImpStat(classes, 1);
    ::essai::GardeCrochet<TDonneesProfilClasses*> courantes(DonneesProfilClassesCourantes);
    ::essai::GardeCrochet<std::vector<int32_t>> inf(BornesInfMoyenne), sup(BornesSupMoyenne);
    BornesInfMoyenne.clear();
    BornesSupMoyenne.clear();
    RemplirBornesProfilParDefaut();
    DonneesProfilClassesCourantes = &d;
    TFicheImpProfilClasse fiche(DemandeImpProfilClasse{true, "TROISIEME", "Trimestre 1", ""});
    ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
    fiche.show();
    const std::string texte = ApercuImpStat(fiche, "imp-profil-classe-blocs");
    ASSERT_FALSE(texte.empty()) << "no preview";
    // the default layout: four pairs, the first block the total and three classes, the next three
    EXPECT_EQ(fiche.Colonnes.NombrePaires, 4u);
    const std::string total = CleImpStat("EcnAffProfilClasseTotal") + " ";
    EXPECT_EQ(CompterImpStat(texte, CleImpStat("EcnAffProfilClasseTotalClasse")), 2u) << "two blocks\n" << texte;
    for (const std::string& n : noms) EXPECT_EQ(CompterImpStat(texte, n), 1u) << n << "\n" << texte;
    const size_t bloc2 = texte.find("3D");
    ASSERT_NE(bloc2, std::string::npos);
    EXPECT_LT(texte.find("3C"), bloc2);
    EXPECT_EQ(texte.find(CleImpStat("EcnAffProfilClasseNb") + " ") != std::string::npos, true);
    EXPECT_NE(texte.find(Utf8ImpStat(TraduireCle("EcnImpProfilClasseNiveau") + " : TROISIEME")), std::string::npos) << texte;
    EXPECT_NE(texte.find("Trimestre 1"), std::string::npos);
    // a class without girls: "0" alone; the total with its leading zero, the classes without
    const std::string sep(1, SeparateurDecimal);
    EXPECT_NE(texte.find("10 (50)"), std::string::npos) << texte;
    EXPECT_NE(texte.find("1 (5)"), std::string::npos) << texte;
    EXPECT_NE(texte.find("50 (41" + sep + "7)"), std::string::npos) << "the girls' total over 120 pupils\n" << texte;
    EXPECT_NE(texte.find(Utf8ImpStat(NoteEnTexte(ReelEnNote(12.5), false, false))), std::string::npos);
    // the band's whole text in the document (the cell shortens it with "." to its width)
    {
        const std::vector<LigneImpProfilClasse> lignes = LignesImpProfilClasse({&d, BornesInfMoyenne, BornesSupMoyenne, noms, {""}}, 4, 60);
        bool vue = false;
        for (const LigneImpProfilClasse& l : lignes)
            vue |= l.LibelleCategorie.Texte() == TraduireCle("EcnImpProfilClasseEntre") + " 15 " + TraduireCle("EcnImpProfilClasseEtInferieurA") + " 20";
        EXPECT_TRUE(vue);
    }
    EXPECT_NE(texte.find(CleImpStat("EcnAffProfilClasseInconnu")), std::string::npos);
    EXPECT_NE(texte.find(CleImpStat("EcnAffProfilClasseAn") + " " + CleImpStat("EcnAffProfilClasseNais")), std::string::npos)
        << "one birth year: both words on its row\n" << texte;
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ImpStatistiques, ProfilSautDePageRepeteLesTitres) {
    // 40 birth years: a block longer than the rest of the page
    TDonneesProfilClasses d = ProfilImpStat(classes, 40);
    const std::vector<LigneImpProfilClasse> lignes =
        LignesImpProfilClasse({&d, {0, 5, 8, 10, 15}, {5, 10, 12, 15, 20}, noms, {""}}, 4, 30);
    // the header rows open every page of a block, and a block that does not fit starts a new page
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i % 30 != 0) continue;
        if (lignes[i].Genre == kGenreImpProfilVide) continue;
        EXPECT_EQ(lignes[i].Genre, kGenreImpProfilClasses) << "line " << i + 1;
    }
    size_t blocs = 0;
    for (const LigneImpProfilClasse& l : lignes) blocs += l.Genre == kGenreImpProfilTotaux;
    EXPECT_EQ(blocs, 2u);
    EXPECT_EQ(lignes.front().NombrePaires, 4u);
    EXPECT_EQ(lignes.back().NombrePaires, 3u) << "the second block: 3D, 3E, 3F, no total";
    EXPECT_FALSE(lignes.back().AvecTotal);
    // the second block starts on a page of its own
    size_t debut2 = 0;
    for (size_t i = 1; i < lignes.size(); ++i)
        if (lignes[i].Genre == kGenreImpProfilClasses && !lignes[i].AvecTotal) {
            debut2 = i;
            break;
        }
    EXPECT_EQ(debut2 % 30, 0u);
    // two or more years: the rubric's two words on rows n/2 and n/2 + 1 of the rubric
    int annee = 0, naissance = 0, rang = 0;
    for (const LigneImpProfilClasse& l : lignes) {
        if (l.Genre != kGenreImpProfilAnnee || !l.AvecTotal) continue;
        ++rang;
        if (l.LibelleRubrique.Texte() == TraduireCle("EcnAffProfilClasseAnnee")) annee = rang;
        if (l.LibelleRubrique.Texte() == TraduireCle("EcnAffProfilClasseNaissance")) naissance = rang;
    }
    EXPECT_EQ(annee, 20);
    EXPECT_EQ(naissance, 21);
    // one pair: the total alone, then one class a block
    const std::vector<LigneImpProfilClasse> une = LignesImpProfilClasse({&d, {0, 5, 8, 10, 15}, {5, 10, 12, 15, 20}, noms, {""}}, 1, 30);
    size_t totaux = 0;
    for (const LigneImpProfilClasse& l : une) totaux += l.Genre == kGenreImpProfilTotaux;
    EXPECT_EQ(totaux, 7u) << "the total, then each of the six classes";
}

TEST_F(ImpStatistiques, ProfilNoirEtBlancEtGrandePolice) {
    test::ImprimantesEssai imprimantes;
    TDonneesProfilClasses d = ProfilImpStat(classes, 3);
    ::essai::GardeCrochet<TDonneesProfilClasses*> courantes(DonneesProfilClassesCourantes);
    ::essai::GardeCrochet<std::vector<int32_t>> inf(BornesInfMoyenne), sup(BornesSupMoyenne);
    BornesInfMoyenne.clear();
    BornesSupMoyenne.clear();
    RemplirBornesProfilParDefaut();
    DonneesProfilClassesCourantes = &d;
    TFicheImpProfilClasse fiche(DemandeImpProfilClasse{true, "TROISIEME", win::FromQString(QString::fromUtf8("Année")),
                                                       win::FromQString(QString::fromUtf8("Mathématiques - Français"))});
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(p->ImprimerNoirEtBlanc());
    ASSERT_NO_FATAL_FAILURE(TailleImpStat(p, "20"));
    // the width typed: 9,9 and more is 9,9, limited to what the font leaves
    QTest::mouseClick(fiche.EditColonne, Qt::LeftButton);
    QTest::keyClick(fiche.EditColonne, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fiche.EditColonne, "15");
    QTest::keyClick(fiche.EditColonne, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(fiche.TailleColonneCm, 9.9);
    EXPECT_EQ(fiche.EditColonne->text().toStdString(), std::string("9") + SeparateurDecimal + "9");
    const std::string texte = ApercuImpStat(fiche, "imp-profil-classe-noir-et-blanc");
    ASSERT_FALSE(texte.empty());
    EXPECT_NEAR(fiche.Colonnes.LargeurCategorieCm, 4.75, 1e-9);
    EXPECT_EQ(fiche.Colonnes.NombrePaires, 1u);
    // the chosen subjects after the title, word-wrapped when the rest of the line cannot hold them
    EXPECT_NE(texte.find("Mathématiques"), std::string::npos) << "the chosen subjects in the title\n" << texte;
    EXPECT_NE(texte.find("Français"), std::string::npos) << texte;
    fiche.close();
    // the width kept as the printout's option
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes("impProfilClasse");
    ASSERT_NE(o, nullptr);
    EXPECT_DOUBLE_EQ(o->LireReel("TailleColonne_cm", 0), 9.9);
}

// ---- The establishment statistics ----------------------------------------------------------------

// 30 columns; sexes and 12 birth years; a count of 1234 over 2706 pupils.
DonneesStatEtablissement EtablissementImpStat(size_t colonnes) {
    DonneesStatEtablissement d;
    d.ParNiveau = false;
    for (size_t i = 0; i < colonnes; ++i) {
        ColonneStatEtablissement c;
        c.Nom = "CL" + std::to_string(i + 1);
        c.Effectif = i == 0 ? 2706 : 25;
        d.Colonnes.push_back(c);
        d.TotalEleves += c.Effectif;
    }
    d.Categories[1] = {{}, {1, 2}};
    d.NombreSousRubriques[1] = 1;
    std::vector<uint32_t> annees;
    for (uint32_t a = 2005; a < 2017; ++a) annees.push_back(a);
    d.Categories[2] = {{}, annees};
    d.NombreSousRubriques[2] = 1;
    auto ligne = [&](uint32_t rubrique, uint32_t categorie, bool derniere, int32_t premier, int32_t autres) {
        LigneStatEtablissement l;
        l.Rubrique = rubrique;
        l.SousRubrique = 1;
        l.Categorie = categorie;
        l.DerniereCategorie = derniere;
        l.Comptes.assign(colonnes, autres);
        l.Comptes[0] = premier;
        for (int32_t c : l.Comptes) l.Total += c;
        d.Lignes.push_back(l);
    };
    ligne(1, 1, false, 1234, 0);
    ligne(1, 2, true, 1472, 25);
    for (uint32_t a = 1; a <= annees.size(); ++a) ligne(2, a, a == annees.size(), a == 1 ? 2706 : 0, a == 2 ? 25 : 0);
    return d;
}

TEST_F(ImpStatistiques, EtablissementBlocsEtTextesEntiers) {
    test::ImprimantesEssai imprimantes;
    DonneesStatEtablissement d = EtablissementImpStat(30);
    ::essai::GardeCrochet<DonneesStatEtablissement*> courantes(StatEtablissementCourante);
    StatEtablissementCourante = &d;
    TFicheImpStatEtablissement fiche(DemandeImpStatEtablissement{true, "3EME"});
    ASSERT_TRUE(fiche.Erreur.empty());
    fiche.show();
    const std::string texte = ApercuImpStat(fiche, "imp-stat-etablissement-blocs");
    ASSERT_FALSE(texte.empty()) << "no preview";
    const std::string sep(1, SeparateurDecimal);
    // a count of 1234 keeps its whole percentage and parenthesis
    EXPECT_NE(texte.find("1234 (45" + sep + "6)"), std::string::npos) << texte;
    // a count of 0 alone; 25 of 25 is 100 in a class column
    EXPECT_NE(texte.find("25 (100)"), std::string::npos) << texte;
    // N = 6 at 8 points on A4: the total and 5 columns, then blocks of 6
    const ColonnesImpStatEtablissement k = CalculerColonnesImpStatEtablissement(1900, 8);
    EXPECT_EQ(k.ParPage, 6u);
    const size_t blocs = 1 + (30 - 5 + 5) / 6;
    EXPECT_EQ(CompterImpStat(texte, CleImpStat("EcnAffStatEtablissementTotalClasse")), blocs) << texte;
    for (int i = 1; i <= 30; ++i) EXPECT_NE(texte.find("CL" + std::to_string(i)), std::string::npos) << i;
    EXPECT_NE(texte.find(Utf8ImpStat(TraduireCle("EcnAffStatEtablissementTitre") + " 3EME")), std::string::npos);
    // the rubric title repeated with each block and each page
    EXPECT_GE(CompterImpStat(texte, CleImpStat("EcnAffProfilClasseRubrique")), blocs);
    EXPECT_EQ(CompterImpStat(texte, CleImpStat("EcnAffProfilClasseTotal") + " "), 1u) << "the total column on the first block only";
    // a rubric's label centred in its cell: the twelve birth years' label is not on the first year's line
    {
        const std::string premiere = ::essai::PagesTextePdf(texte).front();
        const std::string libelle = Utf8ImpStat(TraduireCle("EcnAffStatEtablissementAnneeNaissance")).substr(0, 8);
        const size_t a = premiere.find(libelle);
        ASSERT_NE(a, std::string::npos) << premiere;
        const size_t debut = premiere.rfind('\n', a), fin = premiere.find('\n', a);
        EXPECT_EQ(premiere.substr(debut + 1, fin - debut - 1).find("2005"), std::string::npos) << premiere;
    }
    EXPECT_TRUE(messages.empty()) << messages.front();

    // the rows: blocks separated by a blank row or starting on a new page; the rubric labelled on
    // its last row of each page
    const std::vector<LigneImpStatEtablissement> lignes = LignesImpStatEtablissement(d, 4, 10);
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Genre == kGenreImpStatEtabValeur && (i + 1) % 10 == 0) {
            EXPECT_GT(lignes[i].LignesRubrique, 0) << "the page's last row carries its rubric's label, line " << i + 1;
        }
    for (size_t i = 0; i < lignes.size(); ++i)
        if (i % 10 == 0 && lignes[i].Genre != kGenreImpStatEtabVide) {
            EXPECT_EQ(lignes[i].Genre, kGenreImpStatEtabNoms) << i + 1;
        }
}

// A block longer than a page that follows a block ending on the last row of a page starts at
// that page's top, with no blank row above its header rows; the same for the establishment
// statistics. The page lengths cover every remainder, so one of them ends the first block there.
TEST_F(ImpStatistiques, BlocPlusLongQueLaPageEnHautDePage) {
    TDonneesProfilClasses d = ProfilImpStat(classes, 40);
    bool finDePage = false;
    for (uint32_t r = 12; r <= 54; ++r) {
        const std::vector<LigneImpProfilClasse> lignes =
            LignesImpProfilClasse({&d, {0, 5, 8, 10, 15}, {5, 10, 12, 15, 20}, noms, {""}}, 4, r);
        for (size_t i = 1; i < lignes.size(); ++i) {
            if (lignes[i - 1].Genre != kGenreImpProfilTotaux) continue;
            finDePage |= i % r == 0;
            size_t debut = i;
            while (debut < lignes.size() && lignes[debut].Genre == kGenreImpProfilVide) ++debut;
            EXPECT_EQ(debut % r, 0u) << "profile, " << r << " rows a page, block after line " << i;
        }
    }
    EXPECT_TRUE(finDePage) << "no page length ended a block on a page's last row";
    DonneesStatEtablissement e = EtablissementImpStat(30);
    finDePage = false;
    for (uint32_t r = 6; r < uint32_t(e.Lignes.size()) + 4; ++r) {
        const std::vector<LigneImpStatEtablissement> lignes = LignesImpStatEtablissement(e, 6, r);
        for (size_t i = 1; i < lignes.size(); ++i) {
            if (lignes[i - 1].Genre != kGenreImpStatEtabEleves) continue;
            finDePage |= i % r == 0;
            size_t debut = i;
            while (debut < lignes.size() && lignes[debut].Genre == kGenreImpStatEtabVide) ++debut;
            EXPECT_EQ(debut % r, 0u) << "establishment, " << r << " rows a page, block after line " << i;
        }
    }
    EXPECT_TRUE(finDePage) << "no page length ended a block on a page's last row";
}

TEST_F(ImpStatistiques, EtablissementUneColonneParPage) {
    DonneesStatEtablissement d = EtablissementImpStat(3);
    const std::vector<LigneImpStatEtablissement> lignes = LignesImpStatEtablissement(d, 1, 60);
    std::vector<std::string> blocs;
    for (const LigneImpStatEtablissement& l : lignes)
        if (l.Genre == kGenreImpStatEtabNoms && (blocs.empty() || l.Textes[0].Texte() != blocs.back())) blocs.push_back(l.Textes[0].Texte());
    EXPECT_EQ(blocs, (std::vector<std::string>{TraduireCle("EcnAffProfilClasseTotal"), "CL1", "CL2", "CL3"}));
}

// Closing keeps the panel's settings alone under the printout's key: a value left there by an
// earlier version goes.
TEST_F(ImpStatistiques, EtablissementFermetureNeGardeQueLePanneau) {
    DonneesStatEtablissement d = EtablissementImpStat(2);
    ::essai::GardeCrochet<DonneesStatEtablissement*> courantes(StatEtablissementCourante);
    StatEtablissementCourante = &d;
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes("impStatEtablissement");
    ASSERT_NE(o, nullptr);
    o->AjouterBooleen("BAncienneOption", true);
    TFicheImpStatEtablissement fiche(DemandeImpStatEtablissement{true, "3EME"});
    fiche.show();
    fiche.close();
    EXPECT_FALSE(o->Existe("BAncienneOption"));
    EXPECT_TRUE(o->Existe("OptionsVclQrImprimante"));
}

TEST_F(ImpStatistiques, EtablissementPageTropEtroiteRefusee) {
    test::ImprimantesEssai imprimantes;
    DonneesStatEtablissement d = EtablissementImpStat(2);
    ::essai::GardeCrochet<DonneesStatEtablissement*> courantes(StatEtablissementCourante);
    StatEtablissementCourante = &d;
    TFicheImpStatEtablissement fiche(DemandeImpStatEtablissement{true, "3EME"});
    fiche.show();
    ASSERT_NO_FATAL_FAILURE(TailleImpStat(fiche.QRVCLImprimante1, "20"));
    MargeImpStat(fiche.QRVCLImprimante1, 2, "300");
    MargeImpStat(fiche.QRVCLImprimante1, 3, "300");
    ASSERT_LE((fiche.QRVCLReport1.PageWidth() - fiche.QRVCLReport1.LeftMargin() - fiche.QRVCLReport1.RightMargin()) * 10, 1500);
    const std::string texte = ApercuImpStat(fiche, "imp-stat-etablissement-etroite");
    EXPECT_TRUE(texte.empty()) << "nothing printed";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant"));
}

// ---- The punishment statistics -------------------------------------------------------------------

TEST(ImpStatPunitionPlan, PagesDeColonnes) {
    struct Cas {
        double w, echantillon;
        int32_t natures, parPage, pages;
    };
    // width 2 x (sample + 1) = 300; available = W - 300
    for (const Cas& c : {Cas{1900, 149, 3, 5, 1}, Cas{1900, 149, 5, 5, 2}, Cas{1900, 149, 7, 5, 2}, Cas{1900, 149, 10, 5, 3},
                         Cas{1900, 149, 0, 5, 1}, Cas{599, 149, 3, 1, 4}, Cas{590, 149, 3, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.w) + "/" + std::to_string(c.natures));
        const PlanImpStatPunition p = CalculerPlanImpStatPunition(c.w, c.echantillon, c.natures);
        EXPECT_EQ(p.LargeurColonne, 300);
        EXPECT_EQ(p.ParPage, c.parPage);
        EXPECT_EQ(p.Pages, c.pages);
    }
    const PlanImpStatPunition p = CalculerPlanImpStatPunition(1900, 149, 5);
    EXPECT_EQ(p.NaturesDeLaPage(1), 5);
    EXPECT_EQ(p.NaturesDeLaPage(2), 0) << "the mean column alone";
}

class ImpStatPunitions : public ImpStatistiques {
protected:
    std::vector<uint32_t> natures;
    DonneesStatPunitionSanction d;

    void AjouterNatures(int n) {
        for (int i = int(natures.size()); i < n; ++i) {
            ASSERT_TRUE(NaturePunitionCreer("Nature " + std::string(1, char('A' + i)), 0));
            natures.push_back(NumeroCourant(UniteNaturesPunition()));
        }
    }
    // Two classes: 3A shown with its reason line (no reason), 3B folded; nature 1 given in 3A only.
    void Donnees() {
        d = {};
        d.Demande.Classes = {classes[0], classes[1]};
        d.Demande.Debut = 45000;
        d.Demande.Fin = 45100;
        auto ligne = [&](uint32_t classe, uint32_t position, bool ligneClasse, bool visible, double moyenne) {
            LigneStatPunition l;
            l.Classe = classe;
            l.PositionClasse = position;
            l.LigneClasse = ligneClasse;
            l.Visible = visible;
            l.Moyenne = moyenne;
            d.Lignes.push_back(l);
        };
        ligne(classes[0], 1, true, true, 12.5);
        ligne(classes[0], 1, false, true, 12.5);
        ligne(classes[1], 2, true, true, 0.04);
        ligne(classes[1], 2, false, false, 0.04);
        d.Comptes = {{classes[0], 1, 1, 3, 75.0, 1}, {classes[0], 2, 1, 3, 75.0, 0}, {classes[1], 3, 2, 1, 100.0, 1}, {classes[1], 4, 2, 1, 100.0, 0}};
        d.TotauxNatures = {{1, 4, 80.0}, {2, 1, 20.0}};
        d.MoyenneGenerale = 1.25;
        d.MoyenneGeneraleDefinie = true;
    }
};

TEST_F(ImpStatPunitions, PagesDeColonnesEtMoyenneSeule) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(AjouterNatures(2));
    Donnees();
    ::essai::GardeCrochet<DonneesStatPunitionSanction*> courantes(StatPunitionCourante);
    StatPunitionCourante = &d;
    // a first run learns the column's width; the right margin then leaves room for three natures
    // and a quarter column, and the natures fill whole column pages: the mean column goes alone
    int32_t largeur = 0;
    {
        TFicheImpStatPunitionSanction fiche(DemandeImpStatPunition{true, true, ""});
        fiche.show();
        ASSERT_FALSE(ApercuImpStat(fiche, "imp-stat-punitions-essai").empty());
        largeur = fiche.Plan.LargeurColonne;
    }
    ASSERT_GT(largeur, 0);
    const int32_t parPage = 3;
    const int32_t utile = largeur + parPage * largeur + largeur / 4;  // tenths of a millimetre
    const int32_t droite = 2100 - 100 - utile;
    ASSERT_GT(droite, 0);
    ASSERT_LT(droite, 1000);
    while (NombreNaturesImpStatPunition(true) % parPage != 0) ASSERT_NO_FATAL_FAILURE(AjouterNatures(int(natures.size()) + 1));
    const int32_t pleines = NombreNaturesImpStatPunition(true) / parPage;
    TFicheImpStatPunitionSanction fiche(DemandeImpStatPunition{true, true, "Trimestre 2"});
    ASSERT_TRUE(fiche.Erreur.empty());
    fiche.show();
    char marge[8];
    std::snprintf(marge, sizeof marge, "%03d", int(droite));
    MargeImpStat(fiche.QRVCLImprimante1, 3, marge);
    ASSERT_NEAR(fiche.QRVCLReport1.RightMargin() * 10, droite, 0.5);
    const std::string texte = ApercuImpStat(fiche, "imp-stat-punitions-colonnes");
    EXPECT_EQ(fiche.Plan.ParPage, parPage);
    ASSERT_FALSE(texte.empty());
    ASSERT_EQ(fiche.Plan.Pages, pleines + 1) << "the natures fill their column pages, the mean goes to one more";
    const std::vector<std::string> pages = ::essai::PagesTextePdf(texte);
    ASSERT_EQ(pages.size(), size_t(pleines + 1)) << texte;
    // the mean's title, shortened with "." to its half-width column
    const std::string nbMoyen = CleImpStat("EcnImpStatPunitionSanctionTitreNbMoyen").substr(0, 6);
    for (int32_t k = 0; k < pleines; ++k) EXPECT_EQ(pages[size_t(k)].find(nbMoyen), std::string::npos) << pages[size_t(k)];
    const std::string& derniere = pages.back();
    EXPECT_NE(derniere.find(nbMoyen), std::string::npos) << derniere;
    EXPECT_EQ(derniere.find("Nature"), std::string::npos) << "the mean column's page has no nature\n" << derniere;
    for (const std::string& page : pages) {
        EXPECT_NE(page.find(CleImpStat("TvlConstClasse")), std::string::npos) << "titles on every page";
        EXPECT_NE(page.find("Trimestre 2"), std::string::npos);
        EXPECT_NE(page.find("3A"), std::string::npos);
        EXPECT_NE(page.find(CleImpStat("EcnAffProfilClasseTotal")), std::string::npos);
    }
    const std::string sep = ",";
    EXPECT_NE(texte.find("(75" + sep + "00%)"), std::string::npos) << texte;
    EXPECT_NE(texte.find("(100" + sep + "00%)"), std::string::npos) << "a total with a count is 100 %\n" << texte;
    EXPECT_NE(texte.find("(0" + sep + "00%)"), std::string::npos) << "a nature nobody received\n" << texte;
    EXPECT_NE(pages[0].find("-"), std::string::npos);
    EXPECT_NE(pages[0].find(CleImpStat("EcnAffStatPunitionSanctionSansMotif")), std::string::npos);
    // the mean whole: 12,50, not 12,5
    EXPECT_NE(derniere.find("12" + sep + "50"), std::string::npos) << derniere;
    EXPECT_NE(derniere.find("1" + sep + "25"), std::string::npos) << "the establishment's mean\n" << derniere;
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ImpStatPunitions, DeploiementSansChangerLEcran) {
    ASSERT_NO_FATAL_FAILURE(AjouterNatures(2));
    Donnees();
    const PlanImpStatPunition plan = CalculerPlanImpStatPunition(1900, 149, 2);
    const DocumentImpStatPunition replie = ConstruireImpStatPunition(d, plan, 40, false);
    const DocumentImpStatPunition deploye = ConstruireImpStatPunition(d, plan, 40, true);
    auto libelles = [](const DocumentImpStatPunition& doc) {
        std::vector<std::string> v;
        for (const LigneImpStatPunition& l : doc.Lignes) v.push_back(l.Libelle.Texte());
        return v;
    };
    const std::string sansMotif = "  " + TraduireCle("EcnAffStatPunitionSanctionSansMotif"), total = TraduireCle("EcnAffProfilClasseTotal");
    EXPECT_EQ(libelles(replie), (std::vector<std::string>{"3A", sansMotif, "3B", total}));
    EXPECT_EQ(libelles(deploye), (std::vector<std::string>{"3A", sansMotif, "3B", sansMotif, total}));
    EXPECT_EQ(NombreLignesVisiblesStat(d), 3u) << "the screen's folding unchanged";
    EXPECT_FALSE(d.Lignes[3].Visible);
    // 3B's reason line: nature 1 empty, nature 2 counted
    ASSERT_GE(deploye.Lignes[3].Textes, 0);
    const auto& t = deploye.Textes[size_t(deploye.Lignes[3].Textes)];
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], (std::pair<std::string, std::string>{"-", "-"}));
    EXPECT_EQ(t[1].first, "1");
    // rows a multiple of the rows per page: the total alone after them, once per column page
    const PlanImpStatPunition deux = CalculerPlanImpStatPunition(1900, 149, 7);
    ASSERT_EQ(deux.Pages, 2);
    const DocumentImpStatPunition multiple = ConstruireImpStatPunition(d, deux, 3, false);
    std::vector<std::pair<int32_t, std::string>> vus;
    for (const LigneImpStatPunition& l : multiple.Lignes) vus.emplace_back(l.PageColonnes, l.Libelle.Texte());
    EXPECT_EQ(vus, (std::vector<std::pair<int32_t, std::string>>{{1, "3A"}, {1, sansMotif}, {1, "3B"}, {2, "3A"}, {2, sansMotif}, {2, "3B"},
                                                                {1, total}, {1, ""}, {1, ""}, {2, total}}));
}

TEST_F(ImpStatPunitions, PageTropEtroitePourDeuxColonnes) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(AjouterNatures(2));
    Donnees();
    ::essai::GardeCrochet<DonneesStatPunitionSanction*> courantes(StatPunitionCourante);
    StatPunitionCourante = &d;
    TFicheImpStatPunitionSanction fiche(DemandeImpStatPunition{true, true, ""});
    fiche.show();
    ASSERT_NO_FATAL_FAILURE(TailleImpStat(fiche.QRVCLImprimante1, "20"));
    MargeImpStat(fiche.QRVCLImprimante1, 2, "600");
    MargeImpStat(fiche.QRVCLImprimante1, 3, "600");
    const std::string texte = ApercuImpStat(fiche, "imp-stat-punitions-etroite");
    EXPECT_TRUE(texte.empty()) << "nothing printed\n" << texte;
    EXPECT_EQ(fiche.Plan.ParPage, 0);
    ASSERT_EQ(messages.size(), 1u) << fiche.QRVCLReport1.LeftMargin();
    EXPECT_EQ(messages.front(), TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant"));
}

TEST_F(ImpStatPunitions, NoirEtBlanc) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(AjouterNatures(2));
    Donnees();
    ::essai::GardeCrochet<DonneesStatPunitionSanction*> courantes(StatPunitionCourante);
    StatPunitionCourante = &d;
    TFicheImpStatPunitionSanction fiche(DemandeImpStatPunition{true, true, ""});
    fiche.show();
    QTest::mouseClick(fiche.QRVCLImprimante1->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(fiche.QRVCLImprimante1->ImprimerNoirEtBlanc());
    const std::string texte = ApercuImpStat(fiche, "imp-stat-punitions-noir-et-blanc");
    ASSERT_FALSE(texte.empty());
    // without a chosen period's text, its dates
    EXPECT_NE(texte.find(Utf8ImpStat(TextePeriodeImpStatPunition("", d.Demande.Debut, d.Demande.Fin))), std::string::npos) << texte;
    // the expand box ticked: every reason printed, and the option kept when the form closes
    QTest::mouseClick(fiche.CheckBoxDeploye, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(fiche.AvecDeploiement);
    const std::string deploye = ApercuImpStat(fiche, "imp-stat-punitions-deploye");
    for (const std::string& page : ::essai::PagesTextePdf(deploye))
        EXPECT_EQ(CompterImpStat(page, CleImpStat("EcnAffStatPunitionSanctionSansMotif")), 2u) << "3B's folded reason too, on each column page\n" << page;
    EXPECT_EQ(NombreLignesVisiblesStat(d), 3u) << "the screen's folding unchanged";
    fiche.close();
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes("impStatPunition");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->LireBooleen("BAvecDeploiement", false));
}

// The print command finds each printout while its screen says it is shown, and none otherwise.
TEST_F(ImpStatistiques, CommandeSelonLEcranMontre) {
    struct Garde {
        ~Garde() {
            InscrireDemandeImpStatPunition(nullptr);
            InscrireDemandeImpStatEtablissement(nullptr);
        }
    } garde;
    EXPECT_FALSE(LancerImpStatPunitionSanction(true));
    EXPECT_FALSE(LancerImpStatEtablissement(true));
    InscrireDemandeImpStatPunition([] { return DemandeImpStatPunition{true, false, ""}; });
    InscrireDemandeImpStatEtablissement([] { return DemandeImpStatEtablissement{true, "6EME"}; });
    EXPECT_TRUE(LancerImpStatPunitionSanction(true));
    EXPECT_TRUE(LancerImpStatEtablissement(true));
    InscrireDemandeImpStatEtablissement([] { return DemandeImpStatEtablissement{}; });
    EXPECT_FALSE(LancerImpStatEtablissement(true)) << "the screen left";
}

TEST_F(ImpStatPunitions, RienAImprimer) {
    ::essai::GardeCrochet<DonneesStatPunitionSanction*> courantes(StatPunitionCourante);
    DonneesStatPunitionSanction vide;
    StatPunitionCourante = &vide;
    TFicheImpStatPunitionSanction fiche(DemandeImpStatPunition{true, false, ""});
    EXPECT_EQ(fiche.Erreur, TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
    EXPECT_STREQ(fiche.Cle(), "impStatSanction");
}

} // namespace
} // namespace tvl
