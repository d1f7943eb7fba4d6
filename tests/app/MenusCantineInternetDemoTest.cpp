// The canteen menus page of the real program on the demonstration base, for a user made on the users
// screen with the menus right alone: meals entered with the mouse and the keyboard in their dialog,
// a dinner beside a lunch, a second lunch refused, the lunch and dinner boxes, the edit menu's
// commands, the base saved and opened again; the same user in consultation, and a teacher.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "MenusCantineDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "ProfesseursEssai.h"
#include "SaisiesEnPlaceEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/web/ConversionsWeb.h"
#include "tables/web/SaisieRepasCantine.h"
#include "tables/web/TvlCantine.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/ListeAlimentsInternet.h"
#include "web/MenusInternet.h"
#include "web/PeriodeMensuelle.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {
namespace {
namespace menus_cantine_demo {

constexpr ::essai::CompteEssai kGestionMenus{"GM", "MENUS"};
constexpr int kGenreProfConsulterMenus = 35;

using essai_comptes::DroitDecoche;
const DroitDecoche kDecocheAccesActualitesMenus{"GBInternet", "SBAccesActualites", Droit::SBAccesActualites};
const DroitDecoche kDecocheSaisieActualitesMenus{"GBInternet", "SBSaisieActualites", Droit::SBSaisieActualites};
const DroitDecoche kDecocheAgendaMenus{"GBInternet", "SBSaisieAgenda", Droit::SBSaisieAgenda};

const essai_comptes::CompteALEcran kCompteGestionMenus{kGestionMenus, "Gestion des menus", "Menus seuls",
                                                       {kDecocheAccesActualitesMenus, kDecocheSaisieActualitesMenus, kDecocheAgendaMenus},
                                                       {Droit::SBSaisieMenus}};

class MenusCantineInternetDemo : public PageMenusDemoEssai {
public:
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
    ::essai::GardeCrochet<PeriodeMensuelleRetenue> periode_{PeriodeRetenue()};
    std::string profils;

    // The menus user typed on the users screen, logged in with that command line.
    void OuvrirGestionnaire(const std::vector<std::string>& ligne = {}) {
        profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_NO_FATAL_FAILURE(ConnecterCompteInternet(kCompteGestionMenus, ligne, 1400, 900));
        ASSERT_FALSE(AdministrationEcrans.EstAdministrateur());
        ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieMenus());
    }
    // Internet tab, then the menus page by its tab.
    void OuvrirPageMenus() {
        ASSERT_NO_FATAL_FAILURE(OuvrirPageInternet(kPageNetMenus));
        ASSERT_EQ(PageNetAffichee(), kPageNetMenus + 1);
        ASSERT_NE(FicheAffInternetMenus(), nullptr);
        ASSERT_NE(Grille(), nullptr);
    }
    static void TaperTitre(TFicheAffInternetSaisieRepas* d, const char* titre) {
        d->EditNom->setFocus();
        d->EditNom->selectAll();
        // an accented letter comes as the text of a key, as a French keyboard gives it
        for (const QChar c : QString::fromUtf8(titre))
            if (c.unicode() < 128) QTest::keyClick(d->EditNom, char(c.unicode()));
            else QTest::sendKeyEvent(QTest::Click, d->EditNom, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static std::vector<RepasSaisi> RepasDuJour(double jour) {
        std::vector<RepasSaisi> r;
        for (const RepasSaisi& x : RepasParDate())
            if (std::floor(x.Date) == jour) r.push_back(x);
        return r;
    }
    static std::string Ansi(const char* utf8) { return win::FromQString(QString::fromUtf8(utf8)); }
    // A school day of the year's second month, a Tuesday that no public holiday takes.
    static double JourDeTest(int& annee, int& mois) {
        const double premier = LireCalendrier().PremierJour;
        int32_t a, m, j;
        DecoderDate(premier + 40, a, m, j);
        annee = a;
        mois = m;
        double d = EncoderDate(a, m, 8);
        while (JourIsoTableauMensuel(d) != 2 || EstJourFerie(d)) d += 1;
        return d;
    }
};

TEST_F(MenusCantineInternetDemo, RepasSaisisALaSourisEtAuClavierPuisRelus) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_TRUE(ModeAccesEnModification());
    ASSERT_NO_FATAL_FAILURE(OuvrirPageMenus());
    int annee, mois;
    const double jour = JourDeTest(annee, mois);
    ASSERT_NO_FATAL_FAILURE(AllerAuMois(annee, mois));
    TFicheAffInternetMenus* e = FicheAffInternetMenus();
    EXPECT_TRUE(e->PanelBoutons->isVisible());
    EXPECT_TRUE(e->CheckBoxMidi->isEnabled());
    // the dinners shown with their box
    if (!e->CheckBoxSoir->Checked()) {
        ASSERT_NO_FATAL_FAILURE(Cliquer(e->CheckBoxSoir));
    }
    ASSERT_TRUE(e->CheckBoxSoir->Checked());
    EXPECT_TRUE(LireBooleenOption(OngletCatalogue(10), "AvecRepas", 1));
    ASSERT_EQ(Grille()->ColonnesParJour(), 2);
    ASSERT_TRUE(RepasDuJour(jour).empty());
    const uint32_t compteur = UniteRepas().Compteur();
    const size_t repasAvant = RepasParDate().size();

    // the lunch: a double click, the title typed, the published box cleared, Valider clicked
    const int vus = DansDialogueRepas([&] { DoubleCliquerCellule(jour); }, [&](TFicheAffInternetSaisieRepas* d) {
        EXPECT_EQ(d->Caption(), "Menu du " + DateEnTexteCourt(jour));
        EXPECT_FALSE(d->ButtonValider->isEnabled()) << "neither a title nor a dish";
        EXPECT_TRUE(d->CheckBoxPublie->Checked());
        EXPECT_EQ(d->GlyphePublication, "Info");
        EXPECT_EQ(d->EditNom->MaxLength(), 150);
        EXPECT_EQ(d->LabelEntree->Caption(), TraduireCle("EcnAffInternetSaisieRepasEntree") + " :");
        TaperTitre(d, "Repas d'automne");
        EXPECT_TRUE(d->ButtonValider->isEnabled()) << "a title alone is enough";
        QTest::mouseClick(d->CheckBoxPublie, Qt::LeftButton, {}, QPoint(6, d->CheckBoxPublie->height() / 2));
        EXPECT_FALSE(d->CheckBoxPublie->Checked());
        EXPECT_EQ(d->GlyphePublication, "InfoNonPub");
        test::SauverImage(d, "menus-cantine-dialogue-repas-gestionnaire");
        QTest::mouseClick(d->ButtonValider, Qt::LeftButton);
    });
    ASSERT_EQ(vus, 1);
    std::vector<RepasSaisi> repas = RepasDuJour(jour);
    ASSERT_EQ(repas.size(), 1u);
    EXPECT_EQ(repas[0].Date, jour);
    EXPECT_EQ(repas[0].Nom, "Repas d'automne");
    EXPECT_FALSE(repas[0].Publie);
    EXPECT_EQ(Grille()->ObjetSelectionne(), repas[0].Numero) << "the new meal is the one selected";
    EXPECT_FALSE(e->BoutonCreer->isEnabled());
    EXPECT_TRUE(e->BoutonModifier->isEnabled());
    EXPECT_TRUE(e->BoutonSupprimer->isEnabled());

    // the dinner of that day, with the keyboard: its cell selected, Créer, the title, Enter
    ASSERT_NO_FATAL_FAILURE(CliquerCellule(jour + 0.5));
    EXPECT_EQ(Grille()->ObjetSelectionne(), 0u);
    EXPECT_TRUE(e->BoutonCreer->isEnabled());
    ASSERT_EQ(DansDialogueRepas([&] { Cliquer(e->BoutonCreer); },
                                [&](TFicheAffInternetSaisieRepas* d) {
                                    EXPECT_EQ(d->Caption(), "Menu du " + DateEnTexteCourt(jour));
                                    TaperTitre(d, "Soupe du soir");
                                    QTest::keyClick(d->EditNom, Qt::Key_Return);
                                }),
              1);
    repas = RepasDuJour(jour);
    ASSERT_EQ(repas.size(), 2u);
    EXPECT_EQ(repas[1].Date, jour + 0.5) << "a dinner is the day plus one half";
    EXPECT_EQ(repas[1].Nom, "Soupe du soir");
    EXPECT_TRUE(repas[1].Publie);
    EXPECT_EQ(UniteRepas().Compteur(), compteur + 2);

    // the next day's lunch through the edit menu; while its dialog is open a lunch of that day comes
    // in, as from another station: the second lunch is refused, the counter given back
    const double lendemain = jour + 1;
    ASSERT_NO_FATAL_FAILURE(CliquerCellule(lendemain));
    ASSERT_EQ(Grille()->ObjetSelectionne(), 0u);
    messages.clear();
    ASSERT_EQ(DansDialogueRepas([&] { ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdCreerMenuInternet")); },
                                [&](TFicheAffInternetSaisieRepas* d) {
                                    EXPECT_TRUE(CreerRepas(Ansi("Arrivé d'ailleurs"), true, lendemain));
                                    TaperTitre(d, "Doublon");
                                    QTest::mouseClick(d->ButtonValider, Qt::LeftButton);
                                }),
              1);
    ASSERT_EQ(RepasDuJour(lendemain).size(), 1u);
    EXPECT_EQ(RepasDuJour(lendemain)[0].Nom, Ansi("Arrivé d'ailleurs"));
    EXPECT_EQ(UniteRepas().Compteur(), compteur + 3) << "the other lunch's ident only";
    ASSERT_EQ(messages.size(), 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffInternetSaisieRepasDemiJourneePrise"));

    // that meal opened, then deleted elsewhere while its dialog is open: reported, nothing written
    messages.clear();
    const uint32_t ailleurs = RepasDuJour(lendemain)[0].Numero;
    ASSERT_EQ(DansDialogueRepas([&] { DoubleCliquerCellule(lendemain, 3); },
                                [&](TFicheAffInternetSaisieRepas* d) {
                                    EXPECT_EQ(d->EditNom->Text(), Ansi("Arrivé d'ailleurs"));
                                    EXPECT_TRUE(SupprimerRepasNumero(ailleurs));
                                    TaperTitre(d, "Renomme");
                                    QTest::mouseClick(d->ButtonValider, Qt::LeftButton);
                                }),
              1);
    EXPECT_TRUE(RepasDuJour(lendemain).empty()) << "not created again";
    EXPECT_EQ(RepasParDate().size(), repasAvant + 2) << "nor anywhere else";
    EXPECT_EQ(UniteRepas().Compteur(), compteur + 3);
    ASSERT_EQ(messages.size(), 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffInternetSaisieRepasSupprimeAilleurs"));

    // the lunch changed through the edit menu
    ASSERT_NO_FATAL_FAILURE(CliquerCellule(jour, 1));
    ASSERT_EQ(Grille()->ObjetSelectionne(), repas[0].Numero);
    ASSERT_EQ(DansDialogueRepas([&] { ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdModifierMenuInternet")); },
                                [&](TFicheAffInternetSaisieRepas* d) {
                                    EXPECT_EQ(d->EditNom->Text(), "Repas d'automne");
                                    EXPECT_FALSE(d->CheckBoxPublie->Checked());
                                    TaperTitre(d, "Menu végétarien");
                                    QTest::mouseClick(d->ButtonValider, Qt::LeftButton);
                                }),
              1);
    EXPECT_EQ(RepasDuJour(jour)[0].Nom, Ansi("Menu végétarien"));
    EXPECT_EQ(RepasDuJour(jour)[0].Numero, repas[0].Numero);
    // with a meal selected the edit menu's create command is greyed, as the button
    EXPECT_FALSE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdCreerMenuInternet"));
    test::SauverImage(f, "menus-cantine-page-gestionnaire");

    // the printout's period: the month shown and the week of the day chosen
    int a = 0, m = 0, semaine = 0;
    ASSERT_TRUE(PeriodeMenusInternet(a, m, semaine));
    EXPECT_EQ(a * 100 + m, annee * 100 + mois);
    const double lundi = EncoderDate(annee, mois, 1) - JourIsoTableauMensuel(EncoderDate(annee, mois, 1)) + 1;
    EXPECT_EQ(semaine, int(jour - lundi) / 7 + 1);
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_FALSE(PeriodeMenusInternet(a, m, semaine)) << "the page is not shown";

    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    repas = RepasDuJour(jour);
    ASSERT_EQ(repas.size(), 2u);
    EXPECT_EQ(repas[0].Nom, Ansi("Menu végétarien"));
    EXPECT_FALSE(repas[0].Publie);
    EXPECT_EQ(repas[1].Date, jour + 0.5);
    EXPECT_EQ(repas[1].Nom, "Soupe du soir");
    EXPECT_TRUE(LireBooleenOption(OngletCatalogue(10), "AvecRepas", 1));
}

// The dish list as the user works it: edit mode, each new dish typed on the creation row, back to
// the ticks, the new dishes ticked, Valider.
void CreerEtCocherPlats(TFicheListeSelectionInternetAliment* l, const std::vector<std::string>& noms) {
    auto cliquer = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
    TVyxStringList* liste = l->ListeSelection->Liste;
    cliquer(l->BtnModifier);
    ASSERT_TRUE(l->ModeEdition);
    for (const std::string& nom : noms) {
        vcl::TRect r;
        liste->RectangleCellule(0, 0, r);
        EXPECT_EQ(::essai::RepondreSaisies({nom}, [&] {
                      QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                  }),
                  1)
            << nom;
    }
    cliquer(l->BtnQuitter);
    ASSERT_FALSE(l->ModeEdition);
    for (const std::string& nom : noms) {
        int rangee = -1;
        for (size_t i = 0; i < l->Lignes.size(); ++i)
            if (l->Lignes[i].Nom.Texte() == nom) rangee = int(i) + liste->FixedRows();
        ASSERT_GE(rangee, 0) << nom;
        vcl::TRect r;
        liste->RectangleCellule(liste->ColCount() - 1, rangee, r);
        QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    cliquer(l->BtnValider);
}

// A lunch with a dish of every kind, the main course two: the dishes created and ticked in their
// lists opened from the panels (the starter's with the Tab key), shown in the grid, and all there
// after the base is saved, closed and opened again.
TEST_F(MenusCantineInternetDemo, RepasEtSesPlatsEnregistresPuisRouverts) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_NO_FATAL_FAILURE(OuvrirPageMenus());
    int annee, mois;
    const double jour = JourDeTest(annee, mois) + 1;
    ASSERT_NO_FATAL_FAILURE(AllerAuMois(annee, mois));
    struct Choix {
        TVyxPanel* TFicheAffInternetSaisieRepas::*Panneau;
        uint8_t Plat;
        std::vector<std::string> Noms;
        const char* Affiche;  // in the dialog's panel
        const char* EnGrille; // in the grid, name order
    };
    const std::vector<Choix> choix = {
        {&TFicheAffInternetSaisieRepas::EditEntree, kPlatEntree, {"Carottes rapees"}, "Carottes rapees", "Carottes rapees"},
        {&TFicheAffInternetSaisieRepas::EditPlatPrincipal, kPlatPrincipal, {"Poulet roti", "Colin meuniere"}, "Colin meuniere/ Poulet roti", "Colin meuniere / Poulet roti"},
        {&TFicheAffInternetSaisieRepas::EditAccompagnement, kPlatAccompagnement, {"Haricots verts"}, "Haricots verts", "Haricots verts"},
        {&TFicheAffInternetSaisieRepas::EditBoisson, kPlatBoisson, {"Eau plate"}, "Eau plate", "Eau plate"},
        {&TFicheAffInternetSaisieRepas::EditFromage, kPlatFromage, {"Tomme"}, "Tomme", "Tomme"},
        {&TFicheAffInternetSaisieRepas::EditDessert, kPlatDessert, {"Compote"}, "Compote", "Compote"},
    };
    std::deque<std::vector<std::string>> listes;
    for (const Choix& c : choix) listes.push_back(c.Noms);
    int listesVues = 0;
    test::Repondeur<TFicheListeSelectionInternetAliment> repondeurListes([&](TFicheListeSelectionInternetAliment* l) {
        ++listesVues;
        if (listes.empty()) return l->BtnAnnulerClick();
        const std::vector<std::string> noms = listes.front();
        listes.pop_front();
        CreerEtCocherPlats(l, noms);
    });
    ASSERT_EQ(DansDialogueRepas([&] { DoubleCliquerCellule(jour); },
                                [&](TFicheAffInternetSaisieRepas* d) {
                                    TaperTitre(d, "Menu complet");
                                    // the starter's list reached from the title with the Tab key
                                    QTest::keyClick(d->EditNom, Qt::Key_Tab);
                                    QApplication::processEvents();
                                    for (const Choix& c : choix) {
                                        TVyxPanel* p = d->*c.Panneau;
                                        if (c.Plat != kPlatEntree) QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(20, p->height() / 2));
                                        EXPECT_EQ(p->Caption(), c.Affiche) << p->objectName().toStdString();
                                        EXPECT_EQ(p->Hint(), c.Affiche);
                                    }
                                    test::SauverImage(d, "menus-cantine-dialogue-repas-plats-gestionnaire");
                                    QTest::mouseClick(d->ButtonValider, Qt::LeftButton);
                                }),
              1);
    EXPECT_EQ(listesVues, 6) << "one list a kind, the starter's opened once";
    ASSERT_EQ(RepasDuJour(jour).size(), 1u);
    uint32_t repas = RepasDuJour(jour)[0].Numero;
    for (const Choix& c : choix) EXPECT_EQ(PlatsDuRepas(repas, c.Plat), c.EnGrille) << int(c.Plat);
    // the grid: the title once in the day's band, one kind a line in the order of the menu
    const auto& elements = Grille()->Elements();
    std::vector<std::string> lignes;
    for (const auto& [cle, e] : elements)
        if (e.objet == repas) lignes.push_back(e.texte);
    std::vector<std::string> attendues;
    // the panels are in the order of the menu's lines
    for (const Choix& c : choix) attendues.push_back(c.EnGrille);
    EXPECT_EQ(lignes, attendues);
    test::SauverImage(f, "menus-cantine-page-plats-gestionnaire");

    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    ASSERT_EQ(RepasDuJour(jour).size(), 1u);
    repas = RepasDuJour(jour)[0].Numero;
    EXPECT_EQ(RepasDuJour(jour)[0].Nom, "Menu complet");
    for (const Choix& c : choix) EXPECT_EQ(PlatsDuRepas(repas, c.Plat), c.EnGrille) << int(c.Plat);
    // and the dialog opened again shows them
    ASSERT_NO_FATAL_FAILURE(OuvrirPageMenus());
    ASSERT_NO_FATAL_FAILURE(AllerAuMois(annee, mois));
    ASSERT_EQ(DansDialogueRepas([&] { DoubleCliquerCellule(jour, 4); },
                                [&](TFicheAffInternetSaisieRepas* d) {
                                    EXPECT_EQ(d->EditPlatPrincipal->Caption(), "Colin meuniere / Poulet roti");
                                    EXPECT_EQ(d->EditDessert->Caption(), "Compote");
                                    QTest::mouseClick(d->ButtonAnnuler, Qt::LeftButton);
                                }),
              1);
    EXPECT_EQ(PlatsDuRepas(repas, kPlatDessert), "Compote") << "cancelled: the links stay";
}

// Supprimer asks first: No keeps the meal, Yes deletes it with its dishes' links.
TEST_F(MenusCantineInternetDemo, SuppressionApresConfirmation) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    int annee, mois;
    const double jour = JourDeTest(annee, mois);
    ASSERT_TRUE(CreerRepas("A supprimer", true, jour));
    ASSERT_TRUE(CreerAliment("Flan", kPlatDessert));
    LongSet plats;
    LongSetInitialiser(plats);
    LongSetAjouter(StockageNumeroRecordCourant(UniteAliments().Table()), plats);
    ASSERT_EQ(RepasDuJour(jour).size(), 1u);
    CreerRelationsRepasAliments(plats, RepasDuJour(jour)[0].Numero);
    LongSetLiberer(plats);
    const uint32_t liens = StockageNombreRecords(UniteRelationsRepasAliment().Unite.Table());
    ASSERT_NO_FATAL_FAILURE(OuvrirPageMenus());
    ASSERT_NO_FATAL_FAILURE(AllerAuMois(annee, mois));
    TFicheAffInternetMenus* e = FicheAffInternetMenus();
    ASSERT_NO_FATAL_FAILURE(CliquerCellule(jour, 6));
    ASSERT_NE(Grille()->ObjetSelectionne(), 0u);
    EXPECT_TRUE(RegistreCoquille().Active("CmdSupprimerMenuInternet"));
    struct Cas {
        int Reponse;
        size_t Repas;
        uint32_t Liens;
    };
    for (const Cas& k : {Cas{vcl::mrNo, 1, liens}, Cas{vcl::mrYes, 0, liens - 1}}) {
        SCOPED_TRACE(k.Reponse);
        std::vector<std::string> questions;
        ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t genre, uint8_t boutons, QWidget*, bool) {
            questions.push_back(texte);
            EXPECT_EQ(genre, gmConfirmation);
            EXPECT_EQ(boutons, mbOui | mbNon);
            return k.Reponse;
        };
        ASSERT_NO_FATAL_FAILURE(Cliquer(e->BoutonSupprimer));
        EXPECT_EQ(questions, std::vector<std::string>{TraduireCle("EcnAffInternetMenusConfirmatinSuppresion")});
        EXPECT_EQ(RepasDuJour(jour).size(), k.Repas);
        EXPECT_EQ(StockageNombreRecords(UniteRelationsRepasAliment().Unite.Table()), k.Liens);
    }
    EXPECT_EQ(Grille()->ObjetSelectionne(), 0u);
    EXPECT_TRUE(e->BoutonCreer->isEnabled()) << "the day stays chosen, empty now";
    EXPECT_FALSE(e->BoutonSupprimer->isEnabled());
    EXPECT_FALSE(RegistreCoquille().Active("CmdSupprimerMenuInternet"));
}

// A public holiday without a meal, on a published weekday, is light grey as an unpublished column;
// another day white.
TEST_F(MenusCantineInternetDemo, JourFerieEnGrisClair) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_NO_FATAL_FAILURE(OuvrirPageMenus());
    const double premier = LireCalendrier().PremierJour;
    // after the first month, the first holiday on a published weekday and the first open day, each
    // in one of its month's first four weeks (all of them on the screen)
    double ferie = 0, ouvre = 0;
    const JoursTableauMensuel jours = Grille()->JoursDejeuner();
    auto semaine = [](double d) {
        int32_t a, m, j;
        DecoderDate(d, a, m, j);
        return (j - 1 + JourIsoTableauMensuel(EncoderDate(a, m, 1)) - 1) / 7 + 1;
    };
    for (double d = premier + 31; d < premier + 300 && (ferie == 0 || ouvre == 0); d += 1) {
        if (!(jours & (1u << JourIsoTableauMensuel(d))) || !RepasDuJour(d).empty() || semaine(d) > 4) continue;
        if (EstJourFerie(d) && ferie == 0) ferie = d;
        if (!EstJourFerie(d) && ouvre == 0) ouvre = d;
    }
    ASSERT_NE(ferie, 0) << "the demonstration base has no public holiday on a school day";
    ASSERT_NE(ouvre, 0);
    struct Cas {
        double Date;
        QColor Fond;
    };
    for (const Cas& k : {Cas{ferie, QColor(0xF5, 0xF5, 0xF5)}, Cas{ouvre, QColor(Qt::white)}}) {
        SCOPED_TRACE(DateEnTexteCourt(k.Date));
        int32_t a, m, j;
        DecoderDate(k.Date, a, m, j);
        ASSERT_NO_FATAL_FAILURE(AllerAuMois(a, m));
        const QPoint p = PointDe(k.Date, 4);
        ASSERT_GE(p.x(), 0);
        const QImage image = Grille()->grab().toImage();
        const QPoint q = Grille()->Client()->mapTo(Grille(), p);
        ASSERT_TRUE(image.rect().contains(q)) << q.x() << "," << q.y() << " in " << image.width() << "x" << image.height();
        EXPECT_EQ(image.pixelColor(q).rgb(), k.Fond.rgb()) << image.pixelColor(q).name().toStdString();
        if (k.Date == ferie) test::SauverImage(f, "menus-cantine-page-jour-ferie-gestionnaire");
    }
}

// One half always shown: a box cleared while the other is clear is ticked again, and the option
// follows the boxes.
TEST_F(MenusCantineInternetDemo, UneDesCasesMidiSoirResteCochee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_NO_FATAL_FAILURE(OuvrirPageMenus());
    TFicheAffInternetMenus* e = FicheAffInternetMenus();
    struct Cas {
        const char* Nom;
        bool Soir;  // the box clicked
        bool MidiApres, SoirApres;
        int Colonnes;
    };
    // from the defaults: lunch ticked, dinner clear
    const Cas cas[] = {
        {"midi seul, decoche: recoche", false, true, false, 1},
        {"soir coche", true, true, true, 2},
        {"midi decoche", false, false, true, 1},
        {"soir seul, decoche: recoche", true, false, true, 1},
        {"midi recoche", false, true, true, 2},
    };
    ASSERT_TRUE(e->CheckBoxMidi->Checked());
    ASSERT_FALSE(e->CheckBoxSoir->Checked());
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        ASSERT_NO_FATAL_FAILURE(Cliquer(k.Soir ? e->CheckBoxSoir : e->CheckBoxMidi));
        EXPECT_EQ(e->CheckBoxMidi->Checked(), k.MidiApres);
        EXPECT_EQ(e->CheckBoxSoir->Checked(), k.SoirApres);
        EXPECT_EQ(LireBooleenOption(OngletCatalogue(10), "AvecRepas", 0), k.MidiApres);
        EXPECT_EQ(LireBooleenOption(OngletCatalogue(10), "AvecRepas", 1), k.SoirApres);
        ASSERT_NE(Grille(), nullptr);
        EXPECT_EQ(Grille()->ColonnesParJour(), k.Colonnes);
    }
}

// The banner under the title says when the menus tab is published neither in the parents' space nor
// in the pupils'; one of them is enough to leave it blank.
TEST_F(MenusCantineInternetDemo, BandeauNonPublieSelonLesEspaces) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    const uint32_t parents = OngletEspace(2, 10), eleves = OngletEspace(3, 10);
    ASSERT_NE(parents, 0u);
    ASSERT_NE(eleves, 0u);
    struct Cas {
        bool Parents, Eleves;
        bool Message;
    };
    for (const Cas& k : {Cas{true, true, false}, Cas{true, false, false}, Cas{false, true, false}, Cas{false, false, true}}) {
        SCOPED_TRACE(std::to_string(k.Parents) + std::to_string(k.Eleves));
        OptionsPublicationEcrirePublie(k.Parents, parents, "", 0, true);
        OptionsPublicationEcrirePublie(k.Eleves, eleves, "", 0, true);
        ASSERT_EQ(OptionsPublicationLirePublie(parents, "", 0), k.Parents);
        ASSERT_EQ(OptionsPublicationLirePublie(eleves, "", 0), k.Eleves);
        // the page made again, as when the user comes back to it
        ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
        ASSERT_NO_FATAL_FAILURE(OuvrirPageMenus());
        TFicheAffInternetMenus* e = FicheAffInternetMenus();
        EXPECT_TRUE(e->TitreInternetMenusPublie->isVisible());
        EXPECT_EQ(e->LabelNonPublie->Caption(), k.Message ? TraduireCle("EcnAffInternetMenusNonPublie") : std::string());
        if (k.Message) test::SauverImage(f, "menus-cantine-page-non-publie-gestionnaire");
    }
}

// The check box of a column clicked in its header: that half's weekday leaves or joins the published
// days of the tree, the base marked modified, and the grid opens on them again after a save.
TEST_F(MenusCantineInternetDemo, CochesDesColonnesPublientLesJours) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_NO_FATAL_FAILURE(OuvrirPageMenus());
    TFicheAffInternetMenus* e = FicheAffInternetMenus();
    if (!e->CheckBoxSoir->Checked()) {
        ASSERT_NO_FATAL_FAILURE(Cliquer(e->CheckBoxSoir));
    }
    ASSERT_EQ(Grille()->ColonnesParJour(), 2);
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    // a base in per-table files writes at once and is never marked modified
    auto changee = [] { return BaseModifiee() || ModificationsEcritesDepuisEnregistrement(); };
    ASSERT_FALSE(changee());
    const uint32_t noeud = OngletCatalogue(10);
    struct Cas {
        int Colonne;  // two columns a day: lunch odd, dinner even
        uint32_t Repas;
        int Jour;
    };
    const Cas cas[] = {{11, 0, 6}, {13, 0, 7}, {14, 1, 7}, {2, 1, 1}};
    std::vector<bool> attendus;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Colonne);
        const web::EnsembleJoursWeb avant = LireJoursOption(noeud, "JoursActif", k.Repas);
        // the header draws the box where the user sees it
        Grille()->grab();
        QCheckBox* coche = Grille()->CocheDeColonne(k.Colonne);
        ASSERT_NE(coche, nullptr);
        ASSERT_EQ(coche->isChecked(), (avant & web::MembreJoursWeb(k.Jour)) != 0);
        ASSERT_NO_FATAL_FAILURE(Cliquer(coche));
        const web::EnsembleJoursWeb apres = LireJoursOption(noeud, "JoursActif", k.Repas);
        EXPECT_EQ(apres, avant ^ web::MembreJoursWeb(k.Jour)) << "that weekday only";
        EXPECT_EQ(Grille()->CocheDeColonne(k.Colonne)->isChecked(), (apres & web::MembreJoursWeb(k.Jour)) != 0);
        EXPECT_TRUE(changee());
        attendus.push_back((apres & web::MembreJoursWeb(k.Jour)) != 0);
    }
    const JoursTableauMensuel dejeuner = Grille()->JoursDejeuner(), diner = Grille()->JoursDiner();

    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    ASSERT_NO_FATAL_FAILURE(OuvrirPageMenus());
    EXPECT_EQ(Grille()->JoursDejeuner(), dejeuner);
    EXPECT_EQ(Grille()->JoursDiner(), diner);
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Colonne);
        EXPECT_EQ((LireJoursOption(noeud, "JoursActif", cas[i].Repas) & web::MembreJoursWeb(cas[i].Jour)) != 0, attendus[i]);
        ASSERT_NE(Grille()->CocheDeColonne(cas[i].Colonne), nullptr);
        EXPECT_EQ(Grille()->CocheDeColonne(cas[i].Colonne)->isChecked(), attendus[i]);
    }
}

// A meal entered and saved; the same user back in consultation: no buttons, no commands, a double
// click on the meal opens it read-only, on an empty day nothing.
TEST_F(MenusCantineInternetDemo, ConsultationLectureSeule) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_NO_FATAL_FAILURE(OuvrirPageMenus());
    int annee, mois;
    const double jour = JourDeTest(annee, mois);
    ASSERT_NO_FATAL_FAILURE(AllerAuMois(annee, mois));
    ASSERT_EQ(DansDialogueRepas([&] { DoubleCliquerCellule(jour); },
                                [&](TFicheAffInternetSaisieRepas* d) {
                                    TaperTitre(d, "Poisson du jour");
                                    QTest::mouseClick(d->ButtonValider, Qt::LeftButton);
                                }),
              1);
    ASSERT_EQ(RepasDuJour(jour).size(), 1u);
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();

    ASSERT_TRUE(connexion_->Connecter(kGestionMenus, [] { return ConnecterEtChoisirModeAcces({"/consultation"}); }));
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(ModeAccesEnModification());
    ASSERT_NO_FATAL_FAILURE(OuvrirPageMenus());
    ASSERT_NO_FATAL_FAILURE(AllerAuMois(annee, mois));
    TFicheAffInternetMenus* e = FicheAffInternetMenus();
    EXPECT_FALSE(e->PanelBoutons->isVisible());
    EXPECT_FALSE(e->CheckBoxMidi->isEnabled());
    EXPECT_FALSE(e->CheckBoxSoir->isEnabled());
    for (int colonne = 1; colonne <= Grille()->NombreColonnesDonnees(); ++colonne) {
        ASSERT_NE(Grille()->CocheDeColonne(colonne), nullptr);
        EXPECT_FALSE(Grille()->CocheDeColonne(colonne)->isEnabled()) << "no weekday published or withdrawn: " << colonne;
    }
    ASSERT_NO_FATAL_FAILURE(CliquerCellule(jour, 2));
    EXPECT_NE(Grille()->ObjetSelectionne(), 0u);
    EXPECT_FALSE(RegistreCoquille().Active("CmdModifierMenuInternet"));
    EXPECT_FALSE(RegistreCoquille().Active("CmdSupprimerMenuInternet"));
    EXPECT_EQ(DansDialogueRepas([&] { DoubleCliquerCellule(jour, 2); },
                                [&](TFicheAffInternetSaisieRepas* d) {
                                    EXPECT_EQ(d->EditNom->Text(), "Poisson du jour");
                                    EXPECT_FALSE(d->EditNom->isEnabled());
                                    EXPECT_FALSE(d->EditEntree->isEnabled());
                                    EXPECT_FALSE(d->CheckBoxPublie->isEnabled());
                                    EXPECT_FALSE(d->ButtonValider->isEnabled());
                                    test::SauverImage(d, "menus-cantine-dialogue-repas-consultation");
                                    QTest::mouseClick(d->ButtonAnnuler, Qt::LeftButton);
                                }),
              1);
    EXPECT_EQ(DansDialogueRepas([&] { DoubleCliquerCellule(jour + 1); }, [](TFicheAffInternetSaisieRepas* d) { d->SetModalResult(vcl::mrCancel); }),
              0)
        << "an empty day opens nothing in consultation";
    ASSERT_EQ(RepasDuJour(jour).size(), 1u);
    EXPECT_EQ(RepasDuJour(jour)[0].Nom, "Poisson du jour");
    EXPECT_FALSE(BaseModifiee());
    test::SauverImage(f, "menus-cantine-page-consultation");
}

// A teacher whose profile lets him consult the menus sees the page, never enters a meal.
class MenusCantineEnseignantDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<PeriodeMensuelleRetenue> periode_{PeriodeRetenue()};
    ::essai::ConnexionNotes connexion;
};

TEST_F(MenusCantineEnseignantDemo, EnseignantNeSaisitPas) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1400, 900));
    const uint32_t professeur = 2;
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs));
    const uint32_t profil = ::essai::CreerProfilALEcran("Lecture des menus");
    ASSERT_NE(profil, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({kGenreProfConsulterMenus}));
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs));
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(professeur, profil));
    int annee, mois;
    const double jour = MenusCantineInternetDemo::JourDeTest(annee, mois);
    ASSERT_TRUE(CreerRepas("Menu du chef", true, jour));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, professeur, true));
    ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieMenus());
    ASSERT_FALSE(AdministrationEcrans.AutoriseSaisieMenusHorsModeEnseignant());

    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    QTabWidget* o = OngletsNet();
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->isTabVisible(kPageNetMenus));
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageNetMenus).center());
    essai_coquille::TournerJusquAOisivete();
    TFicheAffInternetMenus* e = FicheAffInternetMenus();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->Tableau, nullptr);
    EXPECT_FALSE(e->PanelBoutons->isVisible());
    EXPECT_FALSE(e->CheckBoxMidi->isEnabled());
    EXPECT_FALSE(e->Tableau->isEnabled()) << "a connected teacher never manages the menus";
    for (const char* id : {"CmdCreerMenuInternet", "CmdModifierMenuInternet", "CmdSupprimerMenuInternet"})
        EXPECT_FALSE(RegistreCoquille().Active(id)) << id;
    int vus = 0;
    {
        test::Repondeur<TFicheAffInternetSaisieRepas> r([&](TFicheAffInternetSaisieRepas* d) {
            ++vus;
            d->SetModalResult(vcl::mrCancel);
        });
        // the meal's month, then the meal double-clicked
        ASSERT_NO_FATAL_FAILURE(MenusCantineInternetDemo::AllerAuMois(annee, mois));
        const QPoint p = MenusCantineInternetDemo::PointDe(jour, 1);
        ASSERT_GE(p.x(), 0);
        QTest::mouseClick(e->Tableau->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(e->Tableau->Client(), Qt::LeftButton, {}, p);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(vus, 0) << "the grid takes no click of a teacher";
    EXPECT_EQ(MenusCantineInternetDemo::RepasDuJour(jour).size(), 1u);
    test::SauverImage(f, "menus-cantine-page-enseignant");
}

} // namespace menus_cantine_demo
} // namespace
} // namespace tvl::essai_demo
