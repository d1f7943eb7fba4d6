// The discipline lists' printout and the punishment and sanction sheets in the real program on the
// demonstration base, through users logged in: Ctrl+P on the punishment list prints its rows (all,
// in black and white, then two rows chosen with Ctrl-click in the order they were chosen) to the
// office printer, read back from the PDF against the list's rows; a connected teacher's printout
// leaves out the mail-merge columns; on the entry view Ctrl+P prints one sheet per punishment, each
// from the top of a page; a page too small for a sheet's title and a row refuses with the message;
// a consulting user prints sheets too; the sanction sheets show a temporary exclusion's days and a
// definitive one's start; the sanctions list and the scheduled list print their rows. The list is
// left as it was. Pictures of the forms and of the printed pages under build/test-artifacts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "SanctionsEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "dialogs/ColonnesListes.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/ImpFichesDiscipline.h"
#include "schoollife/discipline/ImpListesDiscipline.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/ListePunitionsProgrammees.h"
#include "schoollife/discipline/PagePunitions.h"
#include "schoollife/discipline/PageSanctions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {
namespace {

class ImpressionsDisciplineDemo : public essai_demo::SanctionsSurDemo {
public:
    test::ImprimantesEssai imprimantes_;

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptions();
    }
    void TearDown() override {
        ViderOptions();
        essai_demo::SanctionsSurDemo::TearDown();
    }
    static void ViderOptions() {
        for (const char* cle : {"impSanctionsPunitionsListe", "impSaisiePunitionPunition", "impSanctionsSanctionsListe",
                                "impSanctionsPunitionsListeProgramme", "impSaisiePunitionSanction"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(cle)) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    static std::string Texte() {
        std::string t;
        for (int p = 1; p <= test::PagesImprimees(); ++p) t += test::PageImprimee(p);
        return t;
    }
    // The line of the page that holds the text; empty when none does.
    static std::string LigneDe(const std::string& page, const std::string& texte) {
        const size_t p = page.find(texte);
        if (p == std::string::npos) return {};
        const size_t debut = page.rfind('\n', p), fin = page.find('\n', p);
        return page.substr(debut == std::string::npos ? 0 : debut + 1, fin == std::string::npos ? std::string::npos : fin - debut - 1);
    }
    // The list's rows in their order.
    static std::vector<uint32_t> Ordre() {
        std::vector<uint32_t> v;
        for (uint32_t p = 1; p <= LignesPunitionsNombre(); ++p)
            if (const auto l = LignePunitionALaPosition(p)) v.push_back(l->Punition);
        return v;
    }
    static std::string NomListe(uint32_t punition) {
        const auto l = LignePunitionDe(punition);
        return l ? U(l->NomEleve.Texte()) : std::string();
    }
    // The printed PDF's first page as a picture.
    static void Apercu(const std::string& nom) {
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                                   QString::fromStdString(test::DossierArtefacts() + "/" + nom)});
    }
    // Ctrl+P, the list's printout answered by `script`; whether it opened.
    template <class Fiche> bool Imprimer(const std::function<void(Fiche*)>& script) {
        bool ouvert = false;
        test::Repondeur<Fiche> r([&](Fiche* f) {
            ouvert = true;
            script(f);
            if (f->isVisible()) f->Close();
        });
        CtrlP();
        return ouvert;
    }
};

// The supervisor's punishment list of three pupils to the office printer: every row, then two rows
// chosen the last first, printed in the order chosen; the list's rows and order unchanged.
TEST_F(ImpressionsDisciplineDemo, BureauImprimeLaListeDesPunitions) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerParametres();
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 3u);
    const uint32_t faite = Creer(eleves[0], kGenrePunitionRetenue, 0, 1), nonFaite = Creer(eleves[1], kGenrePunitionTIG, 0, 2),
                   devoir = Creer(eleves[2], kGenrePunitionDevoir);
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    const std::vector<uint32_t> avant = Ordre();
    ASSERT_EQ(avant.size(), 3u);

    std::string titre, periode;
    std::vector<std::string> imprimees;
    ResultatPassage passage;
    ASSERT_TRUE(Imprimer<TFicheImpSanctionsPunitionsListe>([&](TFicheImpSanctionsPunitionsListe* f) {
        titre = f->windowTitle().toStdString();
        periode = U(f->TextePeriode());
        imprimees = f->Colonnes->ColonnesImprimees();
        EXPECT_TRUE(f->QRVCLImprimante1->RadioTout->isChecked()) << "no row chosen";
        EXPECT_TRUE(f->QRVCLImprimante1->RadioExtraction->isHidden());
        EXPECT_NE(f->QRVCLImprimante1->RadioTout->text().toStdString().find("(3)"), std::string::npos);
        test::SauverImage(f, "impression-liste-punitions-superviseur");
        QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        passage = f->DernierPassage;
    })) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(titre, U(TraduireCle("EcnImpSanctionsPunitionsListeTitrePage")));
    EXPECT_EQ(passage.Lignes, 3u);
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    EXPECT_NE(page.find(U(TraduireCle("EcnImpSanctionsPunitionsListeTitreFenetre"))), std::string::npos) << page;
    EXPECT_NE(page.find(periode), std::string::npos) << periode << "\n" << page;
    ASSERT_NE(std::find(imprimees.begin(), imprimees.end(), "ColPunEleveNom"), imprimees.end());
    for (uint32_t p : avant) EXPECT_NE(page.find(NomListe(p)), std::string::npos) << NomListe(p) << "\n" << page;
    // the group titles over the columns of their groups
    EXPECT_NE(page.find(U(TraduireCle("TvlImpListeSanctionsTitreEleve"))), std::string::npos) << page;
    Apercu("impression-liste-punitions-page-superviseur");
    EXPECT_EQ(Ordre(), avant) << "the list as it was";

    // in black and white the states print as texts: the done and the not-done detention alike,
    // nothing for the homework not scheduled
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer<TFicheImpSanctionsPunitionsListe>([&](TFicheImpSanctionsPunitionsListe* f) {
        QCheckBox* nb = f->QRVCLImprimante1->CheckNoirEtBlanc;
        QTest::mouseClick(nb, Qt::LeftButton, {}, QPoint(6, nb->height() / 2));
        EXPECT_TRUE(f->QRVCLImprimante1->ImprimerNoirEtBlanc());
        QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    })) << EtatCtrlP;
    const std::string noirEtBlanc = test::PageImprimee(1);
    const std::string fait = U(TraduireCle("EcnImpSanctionsPunitionsListePuniReal"));
    for (uint32_t p : {faite, nonFaite}) {
        const std::string ligne = LigneDe(noirEtBlanc, NomListe(p));
        EXPECT_NE(ligne.find(" " + fait + " "), std::string::npos) << ligne;
    }
    EXPECT_EQ(LigneDe(noirEtBlanc, NomListe(devoir)).find(" " + fait + " "), std::string::npos);
    Apercu("impression-liste-punitions-noir-et-blanc-superviseur");

    // two rows chosen, the extra homework first: "Sélection (2)" prints them in that order
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({devoir, faite}));
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer<TFicheImpSanctionsPunitionsListe>([&](TFicheImpSanctionsPunitionsListe* f) {
        QRadioButton* selection = f->QRVCLImprimante1->RadioSelection;
        EXPECT_NE(selection->text().toStdString().find("(2)"), std::string::npos) << selection->text().toStdString();
        QTest::mouseClick(selection, Qt::LeftButton, {}, QPoint(6, selection->height() / 2));
        QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        passage = f->DernierPassage;
    })) << EtatCtrlP;
    EXPECT_EQ(passage.Lignes, 2u);
    const std::string choisie = test::PageImprimee(1);
    const size_t d = choisie.find(NomListe(devoir)), a = choisie.find(NomListe(faite));
    ASSERT_NE(d, std::string::npos) << choisie;
    ASSERT_NE(a, std::string::npos) << choisie;
    EXPECT_LT(d, a) << "the order of the selection";
    EXPECT_EQ(choisie.find(NomListe(nonFaite)), std::string::npos) << "not chosen";
    EXPECT_EQ(Ordre(), avant);
}

// A connected teacher's list: the mail-merge columns are not offered and not printed.
TEST_F(ImpressionsDisciplineDemo, EnseignantSansColonnesDePublipostage) {
    ::essai::ConnexionNotes connexion;
    std::vector<uint32_t> eleves;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignantAvecDroits(connexion, {{kDroitProfConsulterPunitions, 1}, {kDroitProfSaisirPunitions, 1}}, [&] {
        eleves = ElevesDeLaClasse("6A");
        ASSERT_GE(eleves.size(), 1u);
        Creer(eleves[0], kGenrePunitionRetenue, 0, 0, kProfesseurDemo);
    }));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_EQ(LignesPunitionsNombre(), 1u);
    std::vector<std::string> imprimees;
    bool courrierOffert = true;
    ASSERT_TRUE(Imprimer<TFicheImpSanctionsPunitionsListe>([&](TFicheImpSanctionsPunitionsListe* f) {
        imprimees = f->Colonnes->ColonnesImprimees();
        courrierOffert = ChercherColonneListe(24, "ColPunPubliCourr") && (LigneCouranteColonnes().Drapeaux & kColonneDisponible);
        test::SauverImage(f, "impression-liste-punitions-enseignant");
        QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    })) << EtatCtrlP;
    EXPECT_FALSE(courrierOffert);
    for (const std::string& nom : imprimees) EXPECT_EQ(nom.find("ColPunPubli"), std::string::npos) << nom;
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    EXPECT_EQ(page.find(U(TraduireCle("EcnAffListeSanctionTitrePublipostage"))), std::string::npos) << page;
    EXPECT_NE(page.find(NomListe(LignePunitionALaPosition(1)->Punition)), std::string::npos) << page;
}

// The entry view of two pupils: one sheet per punishment, each starting a page with its title;
// the rows the report was given are the sheets' rows.
TEST_F(ImpressionsDisciplineDemo, BureauImprimeLesFichesDePunition) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerParametres();
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    ASSERT_EQ(ChoisirEleves("6A", 2).size(), 2u);
    const std::vector<uint32_t> choisis = ElevesCourants();
    const uint32_t p1 = Creer(choisis[0], kGenrePunitionRetenue), p2 = Creer(choisis[1], kGenrePunitionDevoir);
    ActualiserAffSaisiePunition();
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(LignesPunitionsNombre(), 2u);

    ResultatPassage passage;
    std::vector<LigneImpFicheDiscipline> lignes;
    ASSERT_TRUE(Imprimer<TFicheImpSaisiePunitionSanction>([&](TFicheImpSaisiePunitionSanction* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), U(TraduireCle("EcnImpFichesPunitionsTitreFenetre")));
        EXPECT_TRUE(f->QRVCLImprimante->RadioTout->isHidden());
        EXPECT_TRUE(f->QRVCLImprimante->RadioExtraction->isChecked()) << "no row selected: every row";
        test::SauverImage(f, "impression-fiches-punitions-superviseur");
        QTest::mouseClick(f->QRVCLImprimante->BtnImprimer, Qt::LeftButton);
        passage = f->DernierPassage;
        lignes = f->Lignes();
    })) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GE(passage.LignesParPage, kLignesParPageMinFiches);
    EXPECT_EQ(passage.Lignes, lignes.size());
    EXPECT_EQ(lignes.size() % passage.LignesParPage, 0u);
    const int pages = test::PagesImprimees();
    ASSERT_EQ(pages, int(lignes.size() / passage.LignesParPage));
    // each page opens with a sheet's title, its pupil and class
    for (uint32_t p : {p1, p2}) {
        const auto t = LireTextesFichePunition(p, LireEnregistrement<Punition>(p)->Eleve, LignePunitionDe(p)->Classe);
        ASSERT_TRUE(t);
        bool trouve = false;
        for (int n = 1; n <= pages && !trouve; ++n) {
            const std::string page = test::PageImprimee(n);
            trouve = page.find(U(t->Eleve)) != std::string::npos && page.find(U(t->Nature)) != std::string::npos;
            if (trouve) {
                EXPECT_NE(page.find(U(TraduireCle("EcnImpFichePunitionNotifieLe"))), std::string::npos) << page;
            }
        }
        EXPECT_TRUE(trouve) << t->Eleve;
    }
    // a row whose punishment, pupil or class has gone makes no sheet
    {
        const uint32_t eleve = LireEnregistrement<Punition>(p1)->Eleve, classe = LignePunitionDe(p1)->Classe;
        EXPECT_TRUE(LireTextesFichePunition(p1, eleve, classe));
        const struct {
            uint32_t punition, eleve, classe;
        } partis[] = {{0, eleve, classe}, {999999, eleve, classe}, {p1, 0, classe}, {p1, 999999, classe}, {p1, eleve, 999999}};
        for (const auto& c : partis)
            EXPECT_FALSE(LireTextesFichePunition(c.punition, c.eleve, c.classe)) << c.punition << " " << c.eleve << " " << c.classe;
    }
    const std::string tout = Texte();
    EXPECT_NE(tout.find(U(TraduireCle("EcnImpFichePunitionARendreLe"))), std::string::npos) << "the homework's sheet";
    EXPECT_NE(tout.find(U(TraduireCle("EcnImpFichePunitionProgrammeLe"))), std::string::npos) << "the detention's sheet";
    Apercu("impression-fiches-punitions-page-superviseur");

    // a font so large that a page holds fewer than four rows: refused with the message, nothing printed
    std::remove(Pdf().c_str());
    messages.clear();
    ASSERT_TRUE(Imprimer<TFicheImpSaisiePunitionSanction>([&](TFicheImpSaisiePunitionSanction* f) {
        f->QRVCLReport1.Font.SetSize(160);
        QTest::mouseClick(f->QRVCLImprimante->BtnImprimer, Qt::LeftButton);
        passage = f->DernierPassage;
    })) << EtatCtrlP;
    EXPECT_LT(passage.LignesParPage, kLignesParPageMinFiches);
    EXPECT_EQ(passage.Lignes, 0u);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

// A consulting user prints the sheets of the punishments the view lists; the base is not changed.
TEST_F(ImpressionsDisciplineDemo, ConsultationImprimeLesFiches) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerParametres();
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 2u);
    for (uint32_t e : eleves) Creer(e, kGenrePunitionRetenue);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kConsultation));
    const size_t nombre = Punitions().size();
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    ASSERT_EQ(ChoisirEleves("6A", 2).size(), 2u);
    ASSERT_EQ(LignesPunitionsNombre(), 2u);
    ResultatPassage passage;
    ASSERT_TRUE(Imprimer<TFicheImpSaisiePunitionSanction>([&](TFicheImpSaisiePunitionSanction* f) {
        QTest::mouseClick(f->QRVCLImprimante->BtnImprimer, Qt::LeftButton);
        passage = f->DernierPassage;
    })) << EtatCtrlP;
    ASSERT_GT(passage.LignesParPage, 0u);
    EXPECT_EQ(test::PagesImprimees(), int(passage.Lignes / passage.LignesParPage));
    EXPECT_GE(test::PagesImprimees(), 2);
    const std::string tout = Texte();
    for (uint32_t p = 1; p <= 2; ++p) EXPECT_NE(tout.find(U(LignePunitionALaPosition(p)->NomEleve.Texte().substr(0, 5))), std::string::npos) << tout;
    EXPECT_EQ(Punitions().size(), nombre);
}

// Two pupils of 6A, a temporary exclusion of two days and a definitive exclusion: two sheets, each
// on its own page, each with its own duration row.
TEST_F(ImpressionsDisciplineDemo, BureauImprimeLesFichesDeSanction) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerSanctions();
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    const std::vector<uint32_t> eleves = ChoisirElevesSanctions("6A", 2);
    ASSERT_EQ(eleves.size(), 2u);
    const uint32_t objet = ObjetComportement(1);
    const uint32_t temporaire = CreerSanction(eleves[0], kSanctionExclusionTemporaire, objet, 2);
    const uint32_t definitive = CreerSanction(eleves[1], kSanctionExclusionDefinitive, objet);
    ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), definitive));
    ASSERT_TRUE(SanctionModifierDebut(Aujourdhui() + 7));
    ActualiserAffSaisieSanction();
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SanctionsListees(), (std::set<uint32_t>{temporaire, definitive}));

    ResultatPassage passage;
    ASSERT_TRUE(Imprimer<TFicheImpSaisiePunitionSanction>([&](TFicheImpSaisiePunitionSanction* f) {
        EXPECT_FALSE(f->Demande.Punitions);
        EXPECT_EQ(f->windowTitle().toStdString(), U(TraduireCle("EcnImpFichesSanctionsTitreFenetre")));
        QTest::mouseClick(f->QRVCLImprimante->BtnImprimer, Qt::LeftButton);
        passage = f->DernierPassage;
    })) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GT(passage.LignesParPage, 0u);
    ASSERT_EQ(test::PagesImprimees(), 2);
    const auto s1 = LireEnregistrement<Sanction>(temporaire), s2 = LireEnregistrement<Sanction>(definitive);
    const std::string jours = U(TexteDureeSanctionFiche(kSanctionExclusionTemporaire, s1->Debut, s1->Fin, s1->Duree, s1->DemiJourneeDebut));
    const std::string depuis = U(TexteDureeSanctionFiche(kSanctionExclusionDefinitive, s2->Debut, s2->Fin, s2->Duree, s2->DemiJourneeDebut));
    ASSERT_FALSE(jours.empty());
    ASSERT_EQ(depuis, U(FormaterDateHeure("dd/mm/yy", Aujourdhui() + 7)));
    // each sheet on its page, whichever comes first in the list
    for (int n = 1; n <= 2; ++n) {
        const std::string page = test::PageImprimee(n);
        const bool premiere = page.find(jours) != std::string::npos;
        const bool seconde = page.find(U(TraduireCle("EcnImpFicheSanctionAPartirDu")) + " :") != std::string::npos;
        EXPECT_NE(premiere, seconde) << page;
        if (seconde) {
            EXPECT_NE(page.find(depuis), std::string::npos) << page;
        } else {
            EXPECT_NE(page.find(U(TraduireCle("TvlConstDuree")) + " :"), std::string::npos) << page;
        }
        EXPECT_NE(page.find(U(TraduireCle("EcnImpFichePunitionNotifieLe"))), std::string::npos) << page;
    }
    Apercu("impression-fiches-sanctions-page-superviseur");
}

// The sanctions list of the same sanctions: one row each, under the pupil's and the notification's
// group titles, the period above the table.
TEST_F(ImpressionsDisciplineDemo, BureauImprimeLaListeDesSanctions) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerSanctions();
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 2u);
    const uint32_t objet = ObjetComportement(1);
    CreerSanction(eleves[0], kSanctionExclusionTemporaire, objet, 2);
    CreerSanction(eleves[1], kSanctionExclusionDefinitive, objet);
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranListeSanctions));
    ASSERT_EQ(LignesSanctionsNombre(), 2u);
    std::vector<std::string> noms;
    for (uint32_t p = 1; p <= 2; ++p) noms.push_back(U(LigneSanctionALaPosition(p)->NomEleve.Texte()));
    std::string periode;
    ResultatPassage passage;
    ASSERT_TRUE(Imprimer<TFicheImpSanctionsPunitionsListe>([&](TFicheImpSanctionsPunitionsListe* f) {
        EXPECT_EQ(f->ListeImpSanctions, kListeImpSanctions);
        EXPECT_EQ(f->windowTitle().toStdString(), U(TraduireCle("EcnImpSanctionsSanctionsListeTitreFenetre")));
        periode = U(f->TextePeriode());
        QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        passage = f->DernierPassage;
    })) << EtatCtrlP;
    EXPECT_EQ(passage.Lignes, 2u);
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    EXPECT_NE(page.find(periode), std::string::npos) << page;
    EXPECT_NE(page.find(U(TraduireCle("EcnImpSanctionsSanctionsListeTitrePage"))), std::string::npos) << page;
    EXPECT_NE(page.find(U(TraduireCle("EcnAffListeSanctionTitreNotification"))), std::string::npos) << page;
    // the rows in the list's order
    const size_t a = page.find(noms[0]), b = page.find(noms[1], a == std::string::npos ? 0 : a + noms[0].size());
    EXPECT_NE(a, std::string::npos) << page;
    EXPECT_NE(b, std::string::npos) << page;
    Apercu("impression-liste-sanctions-page-superviseur");
}

// A detention scheduled and done today with work to do: on the scheduled list's printout, with its
// work; the list's title for the scheduled punishments.
TEST_F(ImpressionsDisciplineDemo, BureauImprimeLesPunitionsProgrammees) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerParametres();
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 1u);
    const uint32_t p = Creer(eleves[0], kGenrePunitionRetenue, 0, 1);
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), p));
    ASSERT_TRUE(PunitionModifierCommentaireDemande("Exercices 4 et 5"));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVuePunitionsProgrammees));
    ASSERT_GE(LignesPunitionsNombre(), 1u);
    std::vector<std::string> imprimees;
    ASSERT_TRUE(Imprimer<TFicheImpSanctionsPunitionsListe>([&](TFicheImpSanctionsPunitionsListe* f) {
        EXPECT_EQ(f->ListeImpSanctions, kListeImpPunitionsProg);
        EXPECT_EQ(f->windowTitle().toStdString(), U(TraduireCle("EcnImpSanctionsPunitionsProgTitreFenetre")));
        imprimees = f->Colonnes->ColonnesImprimees();
        QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    })) << EtatCtrlP;
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    EXPECT_NE(page.find(U(TraduireCle("EcnImpSanctionsPunitionsProgTitrePage"))), std::string::npos) << page;
    EXPECT_NE(page.find(U(LignePunitionDe(p)->NomEleve.Texte())), std::string::npos) << page;
    if (std::find(imprimees.begin(), imprimees.end(), "ColPunProgTAF") != imprimees.end()) {
        EXPECT_NE(page.find("Exercices 4 et 5"), std::string::npos) << page;
    }
    Apercu("impression-liste-punitions-programmees-page-superviseur");
}

} // namespace
} // namespace tvl
