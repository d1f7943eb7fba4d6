// The mail merge's launch dialog over a small base without a printer: BLANC's two absences follow
// "Avis", CARON's has no template, DUMAS's guardian takes e-mail. The dialog is driven with the mouse,
// its modal boxes answered as the user answers them; letters go into one PDF read back by pdftotext,
// mails to the local listener.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "LancementEssai.h"
#include "admin/parameters/Parametres.h"
#include "basefile/EnteteBase.h"
#include "communication/DialoguePublipostage.h"
#include "communication/EcouteurSmtp.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/mailmerge/ApercuCourrier.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VclListeTriee.h"
#include "dialogs/FicheSelection.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/ModelesLancement.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {
namespace {
namespace fichelancement {

using QZ = essai::Quinzaine;

uint32_t Dernier(TUniteTable& unite) { return StockageNumeroRecordCourant(unite.Table()); }

QPoint CentreLigne(TVyxStringList* l, int ligne) {
    vcl::TRect r;
    l->RectangleCellule(0, l->FixedRows() + ligne - 1, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

void Cliquer(QWidget* w) {
    ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // a radio button takes the click on its circle, at its left end
    const int x = qobject_cast<QRadioButton*>(w) ? 8 : w->width() / 2;
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(x, w->height() / 2));
}

class FicheLancement_ : public essai_lancement::BaseLancementEssai {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PreparerLancement());
        GenresPublipostage = kFiltrePublipostageAbsences;
        ChoixPublipostageParDefaut();

        blanc = CreerEleve("BLANC", Famille("ROUX", ""));
        caron = CreerEleve("CARON", Famille("SIMON", ""));
        dumas = CreerEleve("DUMAS", Famille("MARIN", "marin@famille.example"));
        quinzaine->Cours({});
        rappel = CreerModele("Rappel", 0, 15, "Rappel \\'abNom\\'bb");
        avis = CreerModele("Avis", LireEnregistrement<LettreType>(rappel)->Ident, 15, "Avis \\'abNom\\'bb \\'abN Abs.\\'bb absences");
    }
    void TearDown() override { RendreLancement(); }

    static uint32_t Famille(const char* nom, const char* email) {
        Responsables f{};
        UniteResponsables().InitialiserEnregistrement(&f);
        f.R[0].Nom.Affecter(nom);
        f.R[0].Prenoms.Affecter("Lou");
        f.R[0].DestinataireCourrier = 1;
        f.R[0].Email.Affecter(email);
        f.R[0].AutorisationEmail = *email ? 1 : 0;
        f.R[0].ResponsableUnique = 1;
        EXPECT_TRUE(CreerResponsables(f));
        return Dernier(UniteResponsables());
    }
    // The dialog as LancerPublipostage prepares it, not shown.
    std::unique_ptr<TFicheLancementPublipostage> Fiche(bool stage = false) {
        auto f = std::make_unique<TFicheLancementPublipostage>();
        f->PourMaitresDeStage = stage;
        f->InitialiserFIcheLancementPublipostage();
        f->ActualiserFicheLancementPublipostage();
        f->DefinirTextes("Lettres");
        return f;
    }
    struct Ligne {
        std::string libelle;
        uint8_t selectionnable;
        uint32_t lettre, nombre;
        bool operator==(const Ligne&) const = default;
    };
    static std::vector<Ligne> Lignes(TFicheLancementPublipostage& f) {
        std::vector<Ligne> v;
        for (int r = 1; f.AllerAuModele(r); ++r) {
            const TModeleLancement m = ModeleLancementCourant();
            v.push_back({m.Libelle.Texte(), m.Selectionnable, m.LettreType, m.NombreEleves});
        }
        return v;
    }
    int Courrier(uint32_t absence) const {
        int n = 0;
        TTableStockage* t = UniteSuivis().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            n += SuiviCourant().Genre == 0 && SuiviCourant().Reference == absence && SuiviCourant().ActionEnvoi == ActionDeSuiviCourrier();
        return n;
    }
    std::string TextePdf(const std::string& chemin) const { return test::Poppler("pdftotext", {QString::fromStdString(chemin), "-"}); }

    test::ImprimantesEssai sansImprimante_{std::vector<std::string>{}, ""};
    test::MessagesScriptes messages_;
    essai::GardeCrochet<AdministrationPourEcrans> ecrans_{AdministrationEcrans};
    essai::GardeCrochet<uint8_t> imprimer_{ChoixPublipostageImprimer}, email_{ChoixPublipostageEmail};
    uint32_t blanc = 0, caron = 0, dumas = 0, avis = 0, rappel = 0;
};

// The category the dialog works with, the templates it lists and those offered for the rows
// without one, by mode and kinds.
TEST(FicheLancementCategories, ParModeEtGenres) {
    struct Cas {
        bool stage, ecran;
        uint8_t genres, grille, categorie;
        uint32_t choix;
    } cas[] = {
        {true, true, 1, 0, 15, (1u << 14) | (1u << 15)},
        {true, true, 2, 0, 16, (1u << 14) | (1u << 16)},
        {true, true, 3, 0, 14, (1u << 14) | (1u << 15) | (1u << 16)},
        {false, true, 1, 0, 1, 1u | (1u << 1)},
        {false, true, 2, 0, 2, 1u | (1u << 2)},
        {false, true, 4, 0, 19, 1u | (1u << 19)},
        {false, true, 7, 0, 0, 1u | (1u << 1) | (1u << 2) | (1u << 19)},
        {false, false, 1, 3, 19, 1u | (1u << 19)},
        {false, false, 1, 2, 2, 1u | (1u << 2)},
    };
    for (const Cas& c : cas) {
        const uint8_t k = CategorieLettreLancement(c.stage, c.ecran, c.genres, c.grille);
        EXPECT_EQ(k, c.categorie) << int(c.genres) << " " << c.stage;
        EXPECT_EQ(CategoriesChoixLancement(c.stage, k), c.choix) << int(k);
    }
    EXPECT_TRUE(CategorieAccepteeLancement(false, 1, 0));
    EXPECT_FALSE(CategorieAccepteeLancement(false, 1, 2));
    EXPECT_TRUE(CategorieAccepteeLancement(false, 0, 19));
    EXPECT_TRUE(CategorieAccepteeLancement(true, 14, 16));
    EXPECT_FALSE(CategorieAccepteeLancement(true, 15, 16));
    EXPECT_FALSE(CategorieAccepteeLancement(true, 15, 0)) << "internship letters never take the others";
}

// The choice table: the rows without template first ("à définir", in red), then each template
// with its pupils; without a printer the message at opening, paper disabled, the PDF and the mail
// left; with "one template for all" and nothing chosen, nothing can be launched.
TEST_F(FicheLancement_, ModelesEtBoutonsSansImprimante) {
    Cocher(blanc, 7, avis);
    Cocher(blanc, 8, avis);
    Cocher(caron, 7, 0);
    {
        LettreTypeUnique = true;  // left so by the last launch: shown, nothing chosen yet
        auto g = Fiche();
        EXPECT_TRUE(g->RBCourrierADefinir->isChecked());
        EXPECT_TRUE(LettreTypeUnique);
        EXPECT_FALSE(g->BtnImprimerMailer->isEnabled());
        LettreTypeUnique = false;
        messages_.Textes.clear();
    }
    auto f = Fiche();
    EXPECT_TRUE(f->RBCourrierDefini->isChecked());
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnPublipostageAucuneImprimante"));
    EXPECT_EQ(Lignes(*f), (std::vector<Ligne>{{TraduireCle("EcnLancementPublipostageAChoisir"), 0, 0, 1}, {"Avis", 1, avis, 1}}))
        << "\"Rappel\" has no ticked row: not listed";
    EXPECT_EQ(f->ListeModeleCourrier->Liste->RowCount(), 3);
    // the form's own words, read from the language files
    EXPECT_EQ(f->LabelNCopie->text(), QString::fromUtf8("Nb. de copies : "));
    EXPECT_EQ(f->LabelImprimante->text(), QString::fromUtf8("Imprimante : "));
    EXPECT_EQ(f->BtnConfigurer->text(), QString::fromUtf8("&Configurer"));
    EXPECT_EQ(f->BtnFermer->text(), QString::fromUtf8("&Fermer"));
    EXPECT_EQ(f->BtnApercu->text(), QString::fromUtf8("&Aperçu"));
    EXPECT_EQ(f->BtnImprimer->text(), QString::fromUtf8("&Imprimer"));
    EXPECT_EQ(f->BtnImprimerMailer->text(), QString::fromUtf8("Imprimer / &Mailer"));
    EXPECT_FALSE(f->BtnConfigurer->isEnabled());
    EXPECT_TRUE(f->BtnApercu->isEnabled()) << "a row has its template";
    EXPECT_FALSE(f->BtnImprimer->isEnabled()) << "no printer";
    EXPECT_FALSE(f->BtnPdf->isHidden());
    EXPECT_TRUE(f->BtnPdf->isEnabled());
    EXPECT_TRUE(f->BtnImprimerMailer->isEnabled());
    EXPECT_EQ(f->Height(), 375);

    f->show();
    // a template whose file is gone: its label drawn grey (seen in the picture)
    ASSERT_TRUE(SurEnregistrement(UniteLettresTypes(), avis, [] { return ModifierFichierPresentLettreType(false); }));
    f->ListeModeleCourrier->Invalidate();
    test::SauverImage(f.get(), "lancement-publipostage-fichier-absent-gris");
    ASSERT_TRUE(SurEnregistrement(UniteLettresTypes(), avis, [] { return ModifierFichierPresentLettreType(true); }));
    // the hand over the row to choose, not over a template's
    TVyxStringList* l = f->ListeModeleCourrier->Liste;
    QTest::mouseMove(l->Client(), CentreLigne(l, 1));
    EXPECT_EQ(l->Cursor(), vcl::crHandPoint);
    QTest::mouseMove(l->Client(), CentreLigne(l, 2));
    EXPECT_EQ(l->Cursor(), vcl::crDefault);
    // "Rappel" given to the rows without template, from the chooser of the first row
    test::Repondeur<TFicheSelection> choix([](TFicheSelection* s) {
        TVyxStringList* c = s->ListeSelection->Liste;
        QTest::mouseClick(c->Client(), Qt::LeftButton, {}, CentreLigne(c, 3));
        QTest::mouseClick(s->BoutonValider, Qt::LeftButton, {}, s->BoutonValider->rect().center());
    });
    QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 1));
    QApplication::processEvents();
    EXPECT_EQ(LettreTypeParDefaut, rappel);
    EXPECT_EQ(Lignes(*f), (std::vector<Ligne>{{"Rappel", 0, rappel, 1}, {"Avis", 1, avis, 1}})) << "the first row keyed by its template now";

    Cliquer(f->RBCourrierADefinir);
    EXPECT_EQ(LettreTypeParDefaut, 0u);
    EXPECT_EQ(Lignes(*f)[0], (Ligne{TraduireCle("EcnLancementPublipostageAChoisir"), 0, 0, 1})) << "back to choose";
    EXPECT_TRUE(LettreTypeUnique);
    EXPECT_FALSE(f->ListeModeleCourrier->isVisible());
    EXPECT_TRUE(f->EditChoixLettreType->isVisible());
    EXPECT_EQ(f->EditChoixLettreType->Caption(), TraduireCle("EcnLancementPublipostageAChoisirDoubleClick"));
    for (QWidget* b : std::initializer_list<QWidget*>{f->BtnApercu, f->BtnImprimer, f->BtnPdf, f->BtnImprimerMailer})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString() << ": no template chosen";
    test::SauverImage(f.get(), "lancement-publipostage-a-definir-sans-imprimante");
    Cliquer(f->RBCourrierDefini);
    EXPECT_FALSE(LettreTypeUnique);
    EXPECT_TRUE(f->BtnApercu->isEnabled());
}

// Opened from the absence grid: no template panel, 140 pixels high, the buttons 60 above its bottom.
TEST_F(FicheLancement_, DepuisLaGrilleSansPanneau) {
    Cocher(blanc, 7, avis);
    AppelDepuisPublipostage = false;
    auto f = Fiche();
    EXPECT_EQ(f->Height(), 140);
    EXPECT_FALSE(f->PanelChoixLettreType->isVisibleTo(f.get()));
    EXPECT_EQ(f->BtnApercu->Top(), 140 - 60);
    f->show();
    test::SauverImage(f.get(), "lancement-publipostage-depuis-grille");
}

// The mail button: nobody to mail gives its message; mail settings that do not connect give
// theirs; the dialog stays open both times.
TEST_F(FicheLancement_, CourrielImpossibleLeDialogueResteOuvert) {
    Cocher(blanc, 7, avis);
    {
        auto f = Fiche();
        messages_.Textes.clear();
        f->BtnImprimerMailerClick();
        ASSERT_EQ(messages_.Textes.size(), 1u);
        EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnPublipostageAucunEmailSaisiPourResponsables"));
        EXPECT_NE(f->ModalResult(), vcl::mrOk);
    }
    Cocher(dumas, 7, avis);
    essai::ReglerCourrierLocal(essai::PortFerme());
    auto f = Fiche();
    messages_.Textes.clear();
    int choix = 0;
    test::Repondeur<TFicheDialoguePublipostage> r([&](TFicheDialoguePublipostage* d) {
        ++choix;
        EXPECT_EQ(d->Caption(), TraduireCle("EcnPublipostageAbsenceTitre"));
        EXPECT_TRUE(d->Choix0->isChecked()) << "the print choice kept from before";
        QTest::mouseClick(d->ButtonImprimer, Qt::LeftButton);
    });
    f->BtnImprimerMailerClick();
    EXPECT_EQ(choix, 1);
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnCtrlsParametresInternetInvalides"));
    EXPECT_NE(f->ModalResult(), vcl::mrOk);
}

// The whole launch as the user makes it without a printer: the rows without template given "Avis"
// from the list's first row, "En PDF" and the file chosen once: one letter per family in it, the
// events moved on, the rows written about handed back.
TEST_F(FicheLancement_, LancementVersUnPdf) {
    const uint32_t b1 = Cocher(blanc, 7, avis), b2 = Cocher(blanc, 8, avis), c1 = Cocher(caron, 7, 0);
    int dialogues = 0, fichiers = 0, selections = 0;
    test::Repondeur<TFicheLancementPublipostage> r([&](TFicheLancementPublipostage* f) {
        ++dialogues;
        EXPECT_EQ(f->Caption(), " Lettres");
        // the red first row double-clicked: the template chooser, "Avis" (after "none") picked
        test::Repondeur<TFicheSelection> choix([&](TFicheSelection* s) {
            ++selections;
            TVyxStringList* l = s->ListeSelection->Liste;
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 2));
            QTest::mouseClick(s->BoutonValider, Qt::LeftButton, {}, s->BoutonValider->rect().center());
        });
        TVyxStringList* l = f->ListeModeleCourrier->Liste;
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 1));
        QApplication::processEvents();
        EXPECT_EQ(selections, 1);
        EXPECT_EQ(LettreTypeParDefaut, avis);
        ASSERT_TRUE(f->AllerAuModele(1));
        EXPECT_EQ(ModeleLancementCourant().LettreType, avis) << "the first row takes the template";
        EXPECT_EQ(ModeleLancementCourant().Libelle.Texte(), "Avis");
        EXPECT_FALSE(f->BtnConfigurer->isEnabled()) << "no printer to set up, after the chooser too";
        test::SauverImage(f, "lancement-publipostage-choix-avis");
        test::Repondeur<QFileDialog> pdf([&](QFileDialog* d) {
            ++fichiers;
            test::ChoisirFichier(d, QString::fromStdString(pdf_));
        });
        Cliquer(f->BtnPdf);
    });
    LongSet lignes;
    LongSetInitialiser(lignes);
    EXPECT_TRUE(LancerPublipostage(lignes, "Lettres", false));
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(fichiers, 1) << "one file for the run";
    EXPECT_EQ(lignes.Nombre, 3u) << "every ticked row went into a letter";
    LongSetLiberer(lignes);
    EXPECT_EQ(LettreTypeParDefaut, 0u) << "the default template lives as long as the dialog";
    const std::string texte = TextePdf(pdf_);
    EXPECT_NE(texte.find("Avis BLANC 2 absences"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Avis CARON 1 absences"), std::string::npos) << texte;
    for (const uint32_t a : {b1, b2, c1}) {
        EXPECT_EQ(Courrier(a), 1);
        EXPECT_EQ(LireEnregistrement<Absence>(a)->Selection, 0);
        EXPECT_EQ(LireEnregistrement<Absence>(a)->LettreType, rappel);
    }
}

// The wait window's "Interrompre" pressed and confirmed as the run starts: it stops before the first
// pupil, nothing is written and every event stays due.
TEST_F(FicheLancement_, InterrompuAvantLePremierEleve) {
    const uint32_t b = Cocher(blanc, 7, avis), c = Cocher(caron, 7, avis);
    test::MessagesScriptes oui(vcl::mrYes);
    int attentes = 0;
    test::Repondeur<TPatienterImp> attente(
        [&](TPatienterImp* w) {
            ++attentes;
            QTest::mouseClick(w->Interrompre, Qt::LeftButton);
        },
        0);
    test::Repondeur<TFicheLancementPublipostage> r([&](TFicheLancementPublipostage* f) {
        test::Repondeur<QFileDialog> pdf([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(pdf_)); });
        Cliquer(f->BtnPdf);
    });
    LongSet lignes;
    LongSetInitialiser(lignes);
    EXPECT_TRUE(LancerPublipostage(lignes, "Lettres", false));
    EXPECT_EQ(attentes, 1);
    EXPECT_EQ(lignes.Nombre, 0u) << "no row written about";
    LongSetLiberer(lignes);
    for (const uint32_t a : {b, c}) {
        EXPECT_EQ(LireEnregistrement<Absence>(a)->Selection, 1);
        EXPECT_EQ(Courrier(a), 0);
    }
    EXPECT_NE(std::find(oui.Textes.begin(), oui.Textes.end(), TraduireCle("PatieImpVraimentInterrompre")), oui.Textes.end())
        << "the question asked";
}

// The mail choice, DUMAS's guardian refusing mail at the server: the message names the address, the
// event stays due, BLANC's letter printed into the PDF all the same.
TEST_F(FicheLancement_, CourrielRefuseLEvenementResteDu) {
    const uint32_t b = Cocher(blanc, 7, avis), d = Cocher(dumas, 7, avis);
    essai::EcouteurSmtp ecouteur("refuse");
    ASSERT_GT(ecouteur.port, 0);
    essai::ReglerCourrierLocal(ecouteur.port);
    ChoixPublipostageImprimer = 0;
    test::Repondeur<TFicheLancementPublipostage> r([&](TFicheLancementPublipostage* f) {
        test::Repondeur<TFicheDialoguePublipostage> choix([&](TFicheDialoguePublipostage* c) {
            EXPECT_TRUE(c->Choix1->isChecked());
            QTest::mouseClick(c->ButtonImprimer, Qt::LeftButton);
        });
        test::Repondeur<QFileDialog> pdf([&](QFileDialog* dlg) { test::ChoisirFichier(dlg, QString::fromStdString(pdf_)); });
        Cliquer(f->BtnImprimerMailer);
    });
    LongSet lignes;
    LongSetInitialiser(lignes);
    EXPECT_TRUE(LancerPublipostage(lignes, "Lettres", false));
    LongSetLiberer(lignes);
    bool adresse = false;
    for (const std::string& t : messages_.Textes) adresse |= t.find("marin@famille.example") != std::string::npos;
    EXPECT_TRUE(adresse) << "the refused mail's address said";
    EXPECT_EQ(LireEnregistrement<Absence>(d)->Selection, 1) << "its letter still to send";
    EXPECT_EQ(LireEnregistrement<Absence>(d)->LettreType, avis);
    EXPECT_EQ(LireEnregistrement<Absence>(b)->Selection, 0);
    EXPECT_NE(TextePdf(pdf_).find("Avis BLANC"), std::string::npos);
    EXPECT_EQ(ecouteur.Recus().size(), 0);
}

// The preview gets each pupil once per template, and each letter the events of its rows: BLANC's
// two absences; nothing is written, the counter unchanged.
TEST_F(FicheLancement_, ApercuAvecLesEvenementsDesLignes) {
    const uint32_t b1 = Cocher(blanc, 7, avis);
    Cocher(blanc, 8, avis);
    Cocher(dumas, 9, rappel);
    auto f = Fiche();
    std::vector<uint32_t> eleves, modeles;
    f->ListesApercu(eleves, modeles);
    EXPECT_EQ(eleves, (std::vector<uint32_t>{blanc, dumas}));
    EXPECT_EQ(modeles, (std::vector<uint32_t>{avis, rappel}));
    const int32_t numero = NumeroCourrier();
    int vus = 0;
    test::Repondeur<TNewFicheApercuCourrier> r([&](TNewFicheApercuCourrier* a) {
        ++vus;
        EXPECT_EQ(a->Contexte.Absences.Nombre, 2u) << "BLANC's two absences under Avis";
        test::SauverImage(a, "lancement-publipostage-apercu");
        a->SetModalResult(vcl::mrCancel);
    });
    Cliquer(f->BtnApercu);
    EXPECT_EQ(vus, 1);
    EXPECT_EQ(NumeroCourrier(), numero);
    EXPECT_EQ(LireEnregistrement<Absence>(b1)->Selection, 1);
    EXPECT_EQ(Courrier(b1), 0);
}

} // namespace fichelancement
} // namespace
} // namespace tvl
