// The pupil-file dialog driven with the mouse and the keys, users logged in, the base checked
// afterwards: what the user's rights leave editable; the category deciding the context shown, the
// dialog's height, the reason and what is saved, as a table; no validation without a category; three
// pupils given three like files, saved and read back; the date kept within the view's period or the
// school year; a modification keeping the published flag; the lists' buttons choosing in their
// combos; the settings held off while the dialog runs; the file view's creation row, right-hand zone
// and settings button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "admin/DroitsFonctionnels.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "marks/saisie/SaisieDateAnnee.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CreationDossier.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/MotifsDossier.h"
#include "schoollife/discipline/ParametresDossiers.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/EssaiCours.h"
#include "schoollife/VueDossierEleveEssai.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

double aujourdhuiCreationDossierEssai = 0;
double AujourdhuiCreationDossierEssai() { return aujourdhuiCreationDossierEssai + 0.5; }

std::string TexteDateCreationDossierEssai(double d) { return FormaterDateHeure("dd/mm/yyyy", TDateTime(d)); }

class CreationDossierEcran : public essai::EssaiVueDossierEleve {
protected:
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    QTemporaryDir repertoire;
    std::vector<std::string> messages;
    uint32_t bagarre = 0, insulte = 0, malaise = 0, moreau = 0, vidal = 0;
    std::vector<uint32_t> lieux, acteurs;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        aujourdhuiCreationDossierEssai = Q::Jour(6, 10);
        AujourdhuiPeriodes = AujourdhuiCreationDossierEssai;
        DisposerCommeLaFenetre();
        bagarre = Objet_("BAGARRE", 0);
        insulte = Objet_("INSULTE", 0);
        malaise = Objet_("MALAISE", 1);
        if (LieuxDossierNombre() == 0) LieuxDossierCreerParDefaut();
        if (ActeursDossierCompter() == 0) CreerActeursDossierParDefaut();
        lieux = ParNom(UniteLieuxDossier());
        acteurs = ParNom(UniteActeursDossier());
        if (RecupererFonctionIPR() == 0) CreerFonctionsParDefaut();
        EXPECT_TRUE(CreerAgent("MOREAU", "Jean"));
        moreau = StockageNumeroRecordCourant(UniteAgents().Table());
        EXPECT_TRUE(CreerAgent("VIDAL", "Eve"));
        vidal = StockageNumeroRecordCourant(UniteAgents().Table());
        EXPECT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
        AucunEleveChoisi();
    }

    static uint32_t Objet_(const char* libelle, uint8_t categorie) {
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter(libelle);
        o.Categorie = categorie;
        EXPECT_TRUE(ObjetDossierCreer(o));
        return StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    }
    static std::vector<uint32_t> ParNom(TUniteTable& u) {
        std::vector<uint32_t> v;
        u.Parcourir(u.Description().IndexNom, [&] {
            v.push_back(StockageNumeroRecordCourant(u.Table()));
            return false;
        });
        return v;
    }
    // A behaviour file of ALICE's, fighting, with its whole context.
    uint32_t DossierAlice(uint8_t web = 0) const {
        Dossier d;
        DossierVider(d);
        d.Eleve = e.alice;
        d.Categorie = 0;
        d.Objet = bagarre;
        d.Agent = moreau;
        d.Lieu = lieux[0];
        d.Victime = acteurs[0];
        d.Temoin = acteurs[1];
        d.Date = Q::Jour(2, 10);
        d.Web = web;
        d.Commentaire.Affecter("Bousculade");
        EXPECT_TRUE(DossierCreer(d));
        return StockageNumeroRecordCourant(UniteDossiers().Table());
    }
    static std::vector<Dossier> Dossiers() {
        std::vector<Dossier> v;
        ParcourirNumeros(UniteDossiers().Table(), [&] {
            v.push_back(DossierCourant());
            return false;
        });
        return v;
    }
    vcl::TModalResult Ouvrir(const std::vector<uint32_t>& eleves, uint32_t dossier, double debut, double fin,
                             const std::function<void(TNewFicheCreationDossier*)>& geste) {
        bool vu = false;
        test::Repondeur<TNewFicheCreationDossier> r([&](TNewFicheCreationDossier* f) {
            vu = true;
            geste(f);
        });
        const vcl::TModalResult resultat = OuvrirDossier(eleves, dossier, debut, fin);
        EXPECT_TRUE(vu) << "the dialog never showed";
        return resultat;
    }
    // The combo's entry of that rank taken with the keys.
    static void Choisir(QComboBox* c, int rang) {
        ASSERT_LT(rang, c->count());
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < rang; ++i) QTest::keyClick(c, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(c->currentIndex(), rang);
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static void TaperDate(QWidget* champ, const std::string& texte) {
        QTest::mouseClick(champ, Qt::LeftButton, {}, QPoint(10, champ->height() / 2));
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(champ, QString::fromStdString(texte));
    }
    void EnregistrerEtRelire() {
        const std::string chemin = repertoire.path().toStdString() + "/Ecole.TVL";
        ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        ASSERT_TRUE(LireFichierBase(chemin)) << (messages.empty() ? "" : messages.back());
    }
    TFicheAffichageInfosEleveDossier* Vue(const std::vector<uint32_t>& eleves) { return VuePour(eleves); }
    static std::string T(const char* cle) { return TraduireCle(cle); }
    static std::string A(const QString& q) { return vcl::QStringToAnsi(q); }
};

// Without the right to change pupil files the file shows as it is, every field disabled, the list
// buttons and Valider gone and Annuler become Fermer; Enter closes nothing.
TEST_F(CreationDossierEcran, LesDroitsDecidentDeCeQuiSeModifie) {
    struct Cas {
        const char* nom;
        essai::UtilisateurNotes utilisateur;
        bool modifiable;
        const char* image;
    };
    const std::vector<Cas> cas = {
        {"administrator", essai::Compte(essai::kSuperviseur), true, nullptr},
        {"without the right to change files", essai::CompteSans(essai::kRestreint, {Droit::SBModifSuiviAdministratif}), false, nullptr},
        {"consultation", essai::Compte(essai::kConsultation), false, "dossier-modification-consultation"},
    };
    const uint32_t dossier = DossierAlice();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(connexion.Connecter(c.utilisateur));
        const vcl::TModalResult r = Ouvrir({e.alice}, dossier, 0, 0, [&](TNewFicheCreationDossier* f) {
            for (QWidget* w : std::initializer_list<QWidget*>{f->ChoixDate, f->ComboCategorie, f->ComboObjet, f->ComboAgent, f->ComboLieu,
                                                              f->ComboVictime, f->ComboTemoin, f->EditCommentaire})
                EXPECT_EQ(w->isEnabled(), c.modifiable) << w->objectName().toStdString();
            for (QWidget* w : std::initializer_list<QWidget*>{f->BtnMotifs, f->BtnLieu, f->BtnVictime, f->BtnTemoin, f->BtnValider})
                EXPECT_EQ(w->isVisible(), c.modifiable) << w->objectName().toStdString();
            EXPECT_EQ(A(f->BtnAnnuler->text()), T(c.modifiable ? "TvlConstAnnuler" : "TvlConstFermer"));
            // the file shown as it is
            EXPECT_EQ(A(f->windowTitle()), T("EcncreationDossierTitreModif"));
            EXPECT_EQ(f->ComboCategorie->currentIndex(), 1);
            EXPECT_EQ(f->ComboObjet->currentText().toStdString(), "BAGARRE");
            EXPECT_EQ(f->ComboVictime->currentIndex(), 1);
            EXPECT_EQ(f->ComboTemoin->currentIndex(), 2);
            EXPECT_EQ(f->EditCommentaire->Texte(), "Bousculade");
            EXPECT_EQ(f->ChoixDate->Date(), Q::Jour(2, 10));
            if (!c.modifiable) {
                QTest::keyClick(f, Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_TRUE(f->isVisible()) << "Enter validates nothing";
                if (c.image) test::SauverImage(f, c.image);
            }
            Cliquer(f->BtnAnnuler);
        });
        EXPECT_EQ(r, vcl::mrCancel);
        EXPECT_EQ(Dossiers().size(), 1u);
    }
}

// The context box by the category: behaviour and miscellaneous show the victim, the place and the
// witness; health the place and the witness; family and social none, the box hidden and the dialog
// shorter by it. Only what the category shows is saved; a category without reasons has its label
// in red and saves no reason.
TEST_F(CreationDossierEcran, LaCategorieDecideDuContexteDuMotifEtDeLaTaille) {
    struct Cas {
        int entree;
        std::array<bool, 3> montres; // victim, place, witness
        bool labelRouge;
    };
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const int hauteurPanneau = 28, margeBoite = 23;
    const std::vector<Cas> cas = {
        {1, {true, true, true}, false},
        {2, {false, true, true}, false},
        {3, {false, false, false}, true},
        {4, {true, true, true}, true},
    };
    const std::array<uint32_t, 4> motifs = {bagarre, malaise, 0, 0};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree);
        const size_t avant = Dossiers().size();
        int hauteurComplete = 0, hauteur = 0, montres = 0;
        bool boite = false, rouge = false;
        std::array<bool, 3> visibles{};
        const vcl::TModalResult r = Ouvrir({e.alice}, 0, 0, 0, [&](TNewFicheCreationDossier* f) {
            // the whole context filled under behaviour first
            Choisir(f->ComboCategorie, 1);
            hauteurComplete = f->height();
            Choisir(f->ComboLieu, 2);
            Choisir(f->ComboVictime, 1);
            Choisir(f->ComboTemoin, 2);
            Choisir(f->ComboCategorie, c.entree);
            hauteur = f->height();
            boite = f->GBContexte->isVisible();
            visibles = {f->PanelVictime->isVisible(), f->PanelLieu->isVisible(), f->PanelTemoin->isVisible()};
            for (bool v : visibles) montres += v;
            rouge = f->LabelMotif->palette().color(QPalette::WindowText) == QColor(Qt::red);
            if (c.entree == 3) test::SauverImage(f, "dossier-famille-administrateur");
            Cliquer(f->BtnValider);
        });
        ASSERT_EQ(r, vcl::mrOk);
        EXPECT_EQ(visibles, c.montres);
        EXPECT_EQ(boite, montres > 0);
        const int attendue = montres ? hauteurComplete - (3 - montres) * hauteurPanneau : hauteurComplete - 3 * hauteurPanneau - margeBoite;
        EXPECT_EQ(hauteur, attendue);
        EXPECT_EQ(rouge, c.labelRouge);
        const std::vector<Dossier> apres = Dossiers();
        ASSERT_EQ(apres.size(), avant + 1);
        const Dossier& d = apres.back();
        EXPECT_EQ(d.Categorie, c.entree - 1);
        EXPECT_EQ(d.Objet, motifs[size_t(c.entree - 1)]);
        EXPECT_EQ(d.Victime, c.montres[0] ? acteurs[0] : 0u);
        EXPECT_EQ(d.Lieu, c.montres[1] ? lieux[1] : 0u);
        EXPECT_EQ(d.Temoin, c.montres[2] ? acteurs[1] : 0u);
        EXPECT_EQ(d.Eleve, e.alice);
    }
}

// Without a category nothing can be validated, by the button or by Enter; the reason and the
// comment wait for it; back to "choose a category", Valider goes off again.
TEST_F(CreationDossierEcran, SansCategorieRienNeSeValide) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const vcl::TModalResult r = Ouvrir({e.alice}, 0, 0, 0, [&](TNewFicheCreationDossier* f) {
        EXPECT_EQ(A(f->windowTitle()), T("EcncreationDossierTitreCreation"));
        EXPECT_EQ(f->ComboCategorie->currentIndex(), 0);
        EXPECT_EQ(A(f->ComboCategorie->currentText()), T("EcnCreationDossierChoisirCategorie"));
        EXPECT_FALSE(f->BtnValider->isEnabled());
        EXPECT_FALSE(f->ComboObjet->isEnabled());
        EXPECT_FALSE(f->EditCommentaire->isEnabled());
        EXPECT_FALSE(f->GBContexte->isVisible());
        EXPECT_EQ(f->ComboLieu->itemText(0).toStdString(), " ") << "a blank first entry for a new file";
        Cliquer(f->BtnValider);
        QTest::keyClick(f, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(f->isVisible());
        Choisir(f->ComboCategorie, 2);
        EXPECT_TRUE(f->BtnValider->isEnabled());
        EXPECT_TRUE(f->EditCommentaire->isEnabled());
        Choisir(f->ComboCategorie, 0);
        EXPECT_FALSE(f->BtnValider->isEnabled());
        Cliquer(f->BtnValider);
        QApplication::processEvents();
        EXPECT_TRUE(f->isVisible());
        Cliquer(f->BtnAnnuler);
    });
    EXPECT_EQ(r, vcl::mrCancel);
    EXPECT_TRUE(Dossiers().empty());
}

// Three pupils, three files with the same values, each his own; the staff list leaves the inspector
// out. Saved and read back.
TEST_F(CreationDossierEcran, TroisElevesTroisDossiersAuxMemesValeurs) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    std::vector<std::string> agents;
    const vcl::TModalResult r = Ouvrir({e.alice, e.bruno, e.clara}, 0, 0, 0, [&](TNewFicheCreationDossier* f) {
        Choisir(f->ComboCategorie, 1);
        Choisir(f->ComboObjet, 1);
        for (int i = 0; i < f->ComboAgent->count(); ++i) agents.push_back(f->ComboAgent->itemText(i).toStdString());
        Choisir(f->ComboAgent, 1);
        Choisir(f->ComboLieu, 2);
        Choisir(f->ComboVictime, 1);
        f->EditCommentaire->setFocus();
        QTest::keyClicks(f->EditCommentaire, "Dans la cour");
        Cliquer(f->BtnValider);
    });
    ASSERT_EQ(r, vcl::mrOk);
    EXPECT_EQ(agents, (std::vector<std::string>{" ", "MOREAU Jean"}));
    EnregistrerEtRelire();
    const std::vector<Dossier> v = Dossiers();
    ASSERT_EQ(v.size(), 3u);
    std::vector<uint32_t> eleves;
    for (const Dossier& d : v) {
        eleves.push_back(d.Eleve);
        EXPECT_EQ(d.Categorie, 0);
        EXPECT_EQ(d.Objet, insulte);
        EXPECT_EQ(d.Agent, moreau);
        EXPECT_EQ(d.Lieu, lieux[1]);
        EXPECT_EQ(d.Victime, acteurs[0]);
        EXPECT_EQ(d.Temoin, 0u);
        EXPECT_EQ(d.Date, Q::Jour(6, 10)) << "today, without its time";
        EXPECT_EQ(d.Commentaire.Texte(), "Dans la cour");
        EXPECT_EQ(d.Web, 0);
    }
    std::sort(eleves.begin(), eleves.end());
    EXPECT_EQ(eleves, (std::vector<uint32_t>{e.alice, e.bruno, e.clara}));
}

// The date stays within the bounds given (the view's period) or, without them, the school year: a
// typed date outside is refused with its message and the dialog stays open; the last day itself
// is taken; today outside the bounds is proposed as the nearest bound.
TEST_F(CreationDossierEcran, LaDateResteDansSesBornes) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const CalendrierBase annee = LireCalendrier();
    const double premier = std::floor(annee.PremierJour), dernier = std::floor(annee.DernierJour);
    struct Cas {
        const char* nom;
        double debut, fin;     // given to the dialog
        double basse, haute;   // expected bounds
        double proposee;
        double tapee;
        bool acceptee;
    };
    const double j5 = Q::Jour(5, 10), j16 = Q::Jour(16, 10), j6 = Q::Jour(6, 10);
    const std::vector<Cas> cas = {
        {"the view's period, the day before it", j5, j16, j5, j16, j6, j5 - 1, false},
        {"the view's period, the day after it", j5, j16, j5, j16, j6, j16 + 1, false},
        {"the view's period, its last day", j5, j16, j5, j16, j6, j16, true},
        {"a period after today", Q::Jour(12, 10), j16, Q::Jour(12, 10), j16, Q::Jour(12, 10), Q::Jour(13, 10), true},
        {"the school year, the day before it", 0, 0, premier, dernier, j6, premier - 1, false},
        {"the school year, the day after it", 0, 0, premier, dernier, j6, dernier + 1, false},
        {"the school year, its first day", 0, 0, premier, dernier, j6, premier, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        const size_t avant = Dossiers().size();
        bool ouverte = false;
        const vcl::TModalResult r = Ouvrir({e.bruno}, 0, c.debut, c.fin, [&](TNewFicheCreationDossier* f) {
            EXPECT_EQ(f->DateMin, c.basse);
            EXPECT_EQ(f->DateMax, c.haute);
            EXPECT_EQ(f->ChoixDate->Date(), c.proposee);
            Choisir(f->ComboCategorie, 4);
            TaperDate(f->ChoixDate, TexteDateCreationDossierEssai(c.tapee));
            Cliquer(f->BtnValider);
            // the refusal, or the validation, shows what the click did
            EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty() || f->ModalResult() != vcl::mrNone; }));
            ouverte = f->ModalResult() == vcl::mrNone;
            if (ouverte) {
                EXPECT_EQ(f->ChoixDate->Date(), c.proposee) << "the refused date leaves the one before";
                Cliquer(f->BtnAnnuler);
            }
        });
        EXPECT_EQ(r, c.acceptee ? vcl::mrOk : vcl::mrCancel);
        EXPECT_EQ(ouverte, !c.acceptee);
        EXPECT_EQ(messages, c.acceptee ? std::vector<std::string>{} : std::vector<std::string>{TexteDateRefusee(TexteDateCreationDossierEssai(c.tapee))});
        const std::vector<Dossier> v = Dossiers();
        ASSERT_EQ(v.size(), avant + (c.acceptee ? 1 : 0));
        if (c.acceptee) {
            EXPECT_EQ(v.back().Date, c.tapee);
        }
    }
}

// A file changed keeps its pupil and its published flag, and is expanded and extracted again;
// cancelled, nothing changes.
TEST_F(CreationDossierEcran, LaModificationGardeLaPublicationEtRedeploie) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t dossier = DossierAlice(1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), dossier));
    Dossier replie = DossierCourant();
    replie.Deplie = 0;
    ASSERT_TRUE(DossierModifier(replie));
    ASSERT_TRUE(DossierModifierExtrait(0));
    const Dossier avant = *LireEnregistrement<Dossier>(dossier);

    EXPECT_EQ(Ouvrir({e.alice}, dossier, 0, 0, [&](TNewFicheCreationDossier* f) {
        Choisir(f->ComboObjet, 1);
        Choisir(f->ComboCategorie, 3);
        Cliquer(f->BtnAnnuler);
    }), vcl::mrCancel);
    {
        const auto d = LireEnregistrement<Dossier>(dossier);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Objet, avant.Objet);
        EXPECT_EQ(d->Categorie, avant.Categorie);
        EXPECT_EQ(d->Deplie, 0);
        EXPECT_EQ(d->Extrait, 0);
    }

    std::string aucun;
    EXPECT_EQ(Ouvrir({e.alice}, dossier, 0, 0, [&](TNewFicheCreationDossier* f) {
        aucun = A(f->ComboLieu->itemText(0));
        Choisir(f->ComboObjet, 1);
        Choisir(f->ComboTemoin, 0);
        Cliquer(f->BtnValider);
    }), vcl::mrOk);
    EXPECT_EQ(aucun, T("EcnCreationDossierAucun"));
    const auto d = LireEnregistrement<Dossier>(dossier);
    ASSERT_TRUE(d);
    EXPECT_EQ(Dossiers().size(), 1u);
    EXPECT_EQ(d->Eleve, e.alice);
    EXPECT_EQ(d->Objet, insulte);
    EXPECT_EQ(d->Temoin, 0u);
    EXPECT_EQ(d->Victime, acteurs[0]);
    EXPECT_EQ(d->Web, 1) << "publication kept";
    EXPECT_EQ(d->Deplie, 1);
    EXPECT_EQ(d->Extrait, 1);
    EnregistrerEtRelire();
    const auto relu = LireEnregistrement<Dossier>(dossier);
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->Web, 1);
    EXPECT_EQ(relu->Objet, insulte);
}

// The place's and the actors' buttons open their edit-and-select dialogs; the one chosen becomes
// their combo's entry. An actor deleted there leaves the other actor combo that showed it.
TEST_F(CreationDossierEcran, LesBoutonsDesListesChoisissentDansLeurCombo) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const auto ligne = [](int rang) {
        TVyxStringList* l = FicheListeSelection->ListeSelection->Liste;
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows() + rang, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    };
    std::string lieu, victime, temoin, temoinApres;
    const vcl::TModalResult r = Ouvrir({e.alice}, 0, 0, 0, [&](TNewFicheCreationDossier* f) {
        Choisir(f->ComboCategorie, 1);
        {
            test::Repondeur<TFicheListeSelection> liste([&](TFicheListeSelection* d) {
                EXPECT_EQ(A(d->windowTitle()), T("EcnCreationDossierEditerEtSelLieuDossier"));
                ligne(2);
                Cliquer(d->BtnValider);
            });
            Cliquer(f->BtnLieu);
        }
        lieu = A(f->ComboLieu->currentText());
        {
            test::Repondeur<TFicheListeSelection> liste([&](TFicheListeSelection* d) {
                EXPECT_EQ(A(d->windowTitle()), T("EcnCreationDossierActeurDossier"));
                ligne(1);
                Cliquer(d->BtnValider);
            });
            Cliquer(f->BtnTemoin);
        }
        temoin = A(f->ComboTemoin->currentText());
        {
            // the witness deleted, the first actor chosen as victim
            test::Repondeur<TFicheListeSelection> liste([&](TFicheListeSelection* d) {
                ligne(1);
                QTest::keyClick(FicheListeSelection->ListeSelection->Liste, Qt::Key_Delete);
                QApplication::processEvents();
                ligne(0);
                Cliquer(d->BtnValider);
            });
            Cliquer(f->BtnVictime);
        }
        victime = A(f->ComboVictime->currentText());
        temoinApres = A(f->ComboTemoin->currentText());
        Cliquer(f->BtnValider);
    });
    ASSERT_EQ(r, vcl::mrOk);
    EXPECT_EQ(lieu, LieuDossierDonnerNom(lieux[2]));
    ASSERT_TRUE(StockageAllerAuRecord(UniteActeursDossier().Table(), acteurs[0]));
    const std::string premier = ActeurDossierCourant().Nom.Texte();
    EXPECT_EQ(victime, premier);
    EXPECT_NE(temoin, " ");
    EXPECT_EQ(temoinApres, " ") << "the deleted witness is no longer offered";
    const std::vector<Dossier> v = Dossiers();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Lieu, lieux[2]);
    EXPECT_EQ(v[0].Victime, acteurs[0]);
    EXPECT_EQ(v[0].Temoin, 0u);
}

// The reasons' button opens the reasons dialog; a reason of the category added meanwhile is offered
// at once and the reason chosen stays chosen.
TEST_F(CreationDossierEcran, LeBoutonDesMotifsRelitLesMotifs) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    std::vector<std::string> avant, apres;
    std::string choisi;
    const vcl::TModalResult r = Ouvrir({e.alice}, 0, 0, 0, [&](TNewFicheCreationDossier* f) {
        Choisir(f->ComboCategorie, 1);
        Choisir(f->ComboObjet, 1);
        for (int i = 0; i < f->ComboObjet->count(); ++i) avant.push_back(f->ComboObjet->itemText(i).toStdString());
        {
            test::Repondeur<TFicheMotifDossier> motifs([&](TFicheMotifDossier* d) {
                Objet_("AGRESSION", 0);
                Cliquer(d->BtnFermer);
            });
            Cliquer(f->BtnMotifs);
        }
        for (int i = 0; i < f->ComboObjet->count(); ++i) apres.push_back(f->ComboObjet->itemText(i).toStdString());
        choisi = f->ComboObjet->currentText().toStdString();
        Cliquer(f->BtnAnnuler);
    });
    EXPECT_EQ(r, vcl::mrCancel);
    EXPECT_EQ(avant, (std::vector<std::string>{"BAGARRE", "INSULTE"}));
    EXPECT_EQ(apres, (std::vector<std::string>{"AGRESSION", "BAGARRE", "INSULTE"}));
    EXPECT_EQ(choisi, "INSULTE");
}

// While the dialog runs, in creation or in modification, the settings know a file is being made;
// after it, and after a file that cannot be read, they do not.
TEST_F(CreationDossierEcran, LesParametresAttendentLaFinDuDialogue) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t dossier = DossierAlice();
    for (uint32_t d : {0u, dossier}) {
        SCOPED_TRACE(d);
        EXPECT_FALSE(DossierEnCreation());
        bool pendant = false;
        Ouvrir({e.alice}, d, 0, 0, [&](TNewFicheCreationDossier* f) {
            pendant = DossierEnCreation();
            Cliquer(f->BtnAnnuler);
        });
        EXPECT_TRUE(pendant);
        EXPECT_FALSE(DossierEnCreation());
    }
    EXPECT_EQ(OuvrirDossier({e.alice}, dossier + 100, 0, 0), vcl::mrCancel);
    EXPECT_FALSE(DossierEnCreation());
}

// The file view: its creation row opens the dialog for the selected pupils within the view's period
// and a validation lists their new files; a click in a file row's right-hand zone opens that file;
// the settings button opens the reasons and comes back up.
TEST_F(CreationDossierEcran, LaVueOuvreLeDialogue) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    DossierAlice();
    TFicheAffichageInfosEleveDossier* v = Vue({e.alice, e.bruno});
    ASSERT_TRUE(v);
    auto* l = v->ListeDossierEleve->Liste;
    ASSERT_EQ(l->RowCount() - l->FixedRows(), 1);
    const auto point = [l](int rangee, int x) {
        vcl::TRect r;
        l->RectangleCellule(0, rangee, r);
        return QPoint(x < 0 ? r.Left + 30 : x, (r.Top + r.Bottom) / 2);
    };
    double basse = 0, haute = 0;
    {
        test::Repondeur<TNewFicheCreationDossier> r([&](TNewFicheCreationDossier* f) {
            basse = f->DateMin;
            haute = f->DateMax;
            Choisir(f->ComboCategorie, 2);
            Cliquer(f->BtnValider);
        });
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, point(1, -1));
        QApplication::processEvents();
    }
    EXPECT_EQ(basse, v->DebutPeriode);
    EXPECT_EQ(haute, v->FinPeriode);
    EXPECT_EQ(Dossiers().size(), 3u);
    EXPECT_EQ(l->RowCount() - l->FixedRows(), 3) << "the new files listed";

    // the first file row: ALICE's fight (the files sort by pupil, then date)
    const auto premiere = LigneDossierALaPosition(1);
    ASSERT_TRUE(premiere);
    const uint32_t dossier = premiere->NumeroDossier;
    // the zone ends where the web cell begins, however wide the columns are drawn; a click in the web
    // cell itself is the cell's
    int gaucheWeb = 0;
    for (int col = 0; col < l->ColCount(); ++col)
        if (v->ListeDossierEleve->LireNomColonneAffichee(col + 1) == "ColWeb") {
            vcl::TRect r;
            l->RectangleCellule(col, 2, r);
            gaucheWeb = r.Left;
        }
    ASSERT_GT(gaucheWeb, 40);
    std::vector<int> ouvertures;
    for (int x : {gaucheWeb - 40, gaucheWeb, gaucheWeb + 5, gaucheWeb - 20}) {
        SCOPED_TRACE(x);
        bool modification = false;
        test::Repondeur<TNewFicheCreationDossier> r([&](TNewFicheCreationDossier* f) {
            modification = f->ModificationDossier;
            ouvertures.push_back(x);
            f->EditCommentaire->setFocus();
            QTest::keyClick(f->EditCommentaire, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(f->EditCommentaire, " !");
            Cliquer(f->BtnValider);
        });
        // the press opens the file's window there and then, in its own modal loop
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, point(2, x));
        QApplication::processEvents();
        if (!ouvertures.empty() && ouvertures.back() == x) {
            EXPECT_TRUE(modification);
        }
    }
    EXPECT_EQ(ouvertures, std::vector<int>{gaucheWeb - 20}) << "the zone's bounds are excluded";
    EXPECT_EQ(LireEnregistrement<Dossier>(dossier)->Commentaire.Texte(), "Bousculade !");

    ASSERT_TRUE(v->BtnOutils->isVisible());
    bool motifs = false;
    {
        test::Repondeur<TFicheMotifDossier> r([&](TFicheMotifDossier* d) {
            motifs = true;
            Cliquer(d->BtnFermer);
        });
        Cliquer(v->BtnOutils);
        QApplication::processEvents();
    }
    EXPECT_TRUE(motifs);
    EXPECT_FALSE(v->BtnOutils->Down());

    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    v = Vue({e.alice});
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->BtnOutils->isVisible()) << "the settings button in the modification mode only";
}

// A press that only closes an entry in progress leaves the row cursor where it was: the right-hand
// zone of another file row then opens that file or nothing, never the file of the row being edited.
TEST_F(CreationDossierEcran, LaZoneDeDroiteNOuvreQueLeDossierCliquePendantUneSaisie) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t alice = DossierAlice();
    Communication c;
    CommunicationVider(c);
    c.Eleve = e.alice;
    c.Date = Q::Jour(4, 10);
    c.Agent = moreau;
    c.Texte.Affecter("Rendez-vous");
    ASSERT_TRUE(CommunicationCreer(c));
    ElementDossier el;
    ElementDossierVider(el);
    el.Dossier = alice;
    el.Genre = kElementCommunication;
    el.Enregistrement = StockageNumeroRecordCourant(UniteCommunications().Table());
    ASSERT_TRUE(ElementDossierCreer(el));
    Dossier autre;
    DossierVider(autre);
    autre.Eleve = e.alice;
    autre.Objet = insulte;
    autre.Date = Q::Jour(8, 10);
    autre.Commentaire.Affecter("Second");
    ASSERT_TRUE(DossierCreer(autre));

    TFicheAffichageInfosEleveDossier* v = Vue({e.alice});
    ASSERT_TRUE(v);
    auto* l = v->ListeDossierEleve->Liste;
    // ALICE's fight, its communication, then the second file
    ASSERT_EQ(l->RowCount() - l->FixedRows(), 3);
    ASSERT_TRUE(LigneDossierALaPosition(3) && LigneDossierALaPosition(3)->EstDossier);
    const auto centre = [l](int colonne, int position) {
        vcl::TRect r;
        l->RectangleCellule(colonne, position + l->FixedRows() - 1, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    std::vector<std::string> ouverts;
    test::Repondeur<TNewFicheCreationDossier> r([&](TNewFicheCreationDossier* f) {
        ouverts.push_back(f->EditCommentaire->Texte());
        Cliquer(f->BtnAnnuler);
    });
    bool saisie = false, fait = false;
    QTimer::singleShot(150, [&] {
        saisie = ChampSaisieTexte != nullptr;
        vcl::TRect web;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColWeb")) - 1, 3 + l->FixedRows() - 1, web);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(web.Left - 20, centre(0, 3).y()));
        QApplication::processEvents();
        if (ChampSaisieTexte) QTest::keyClick(ChampSaisieTexte.data(), Qt::Key_Escape);
        fait = true;
    });
    // the communication's comment edited in place
    QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, centre(l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColCommentaire")) - 1, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fait; }, 30000)) << "the press during the entry never came";
    QApplication::processEvents();
    EXPECT_TRUE(saisie) << "the comment's entry was open";
    EXPECT_TRUE(ouverts.empty() || ouverts == std::vector<std::string>{"Second"}) << (ouverts.empty() ? "" : ouverts.front());
}

} // namespace
