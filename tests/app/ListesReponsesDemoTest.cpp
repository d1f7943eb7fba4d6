// The answer lists editor in the running program on the demonstration base, opened from the entry
// panel of the news page for an item typed in the list's creation row, driven with the mouse and the
// keyboard by a news editor made on the users screen: a list two items use stays grey and refuses every change, names in conflict
// are refused with their message, a list is made and duplicated, a choice deleted and moved, the
// flag switched; Valider writes it all, the item takes the chosen list, and the base saved and opened
// again holds it; Annuler and Escape leave both tables and the item as they were. A picture of the
// editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "ActualitesDemoEssai.h"
#include "GardeCrochet.h"
#include "SaisiesEnPlaceEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiListesReponses.h"
#include "tables/UniteTable.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/ListesReponsesTravail.h"
#include "tables/web/TvlCategories.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "web/ListeReponsesInternet.h"
#include "web/SaisiesInfosDiverses.h"

namespace tvl::essai_demo {
namespace {
namespace listes_reponses_demo {

using ListesDeBase = std::map<std::string, std::string>;

TFicheListeSelectionInternetListeReponse* FicheListes() { return FicheListeSelectionInternetListeReponse; }
TVyxStringList* Gauche() { return FicheListes()->ListeSelection; }
TVyxStringList* Droite() { return FicheListes()->ListeSelectionReponse; }

std::vector<std::string> NomsMontres() {
    std::vector<std::string> v;
    for (const auto& l : FicheListes()->Listes) v.push_back(l.Ligne.Nom.Texte());
    return v;
}

std::string ChoixMontres() {
    std::string s;
    for (const auto& c : FicheListes()->Choix) s += std::to_string(c.Ligne.Rang) + c.Ligne.Libelle.Texte() + ",";
    return s;
}

int RangeeListe(const std::string& nom) {
    const auto& l = FicheListes()->Listes;
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].Ligne.Nom.Texte() == nom) return int(i) + Gauche()->FixedRows();
    ADD_FAILURE() << nom << " is not shown";
    return -1;
}

int RangeeChoix(const std::string& libelle) {
    const auto& c = FicheListes()->Choix;
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i].Ligne.Libelle.Texte() == libelle) return int(i) + Droite()->FixedRows();
    ADD_FAILURE() << libelle << " is not shown";
    return -1;
}

QPoint CentreCellule(TVyxStringList* l, int row) {
    vcl::TRect r;
    l->RectangleCellule(0, row, r);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

void CliquerEditeur(TVyxStringList* l, int row) {
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreCellule(l, row));
    QApplication::processEvents();
}

// As the platform gives a double click: a click, then a second press before the double click itself.
void DoubleCliquerEditeur(TVyxStringList* l, int row) {
    QWidget* w = l->Client();
    const QPoint p = CentreCellule(l, row);
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    if (w && w->isVisible()) QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    QApplication::processEvents();
}

void Appuyer(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QApplication::processEvents();
}

// The darkest grey of a radio button's caption as painted, past its circle.
int GrisLePlusSombre(QWidget* w) {
    const QImage image = w->grab().toImage();
    int sombre = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 20; x < image.width(); ++x) sombre = std::min(sombre, qGray(image.pixel(x, y)));
    return sombre;
}

// A radio button is clicked on its circle.
void AppuyerRadio(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    QApplication::processEvents();
}

class ListesReponsesDemo : public PageActualitesDemoEssai {
public:
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
    uint32_t libre = 0, partagee = 0;
    static constexpr const char* kTitreItem = "Sortie au musee";

    void TearDown() override {
        FinaliserListeReponsesInternet();
        PageActualitesDemoEssai::TearDown();
    }
    static TFicheAffInternetSaisiesInformationsDiverses* Panneau() { return FicheAffInternetSaisiesInformationsDiverses; }
    // The news editor logged in; two lists in the base, one of them used by two items, saved; the
    // news page in its entry mode, an item typed in the creation row and selected, its answer box
    // ticked.
    void Preparer() {
        ASSERT_NO_FATAL_FAILURE(OuvrirRedacteur());
        ASSERT_FALSE(AdministrationEcrans.EstAdministrateur());
        ASSERT_TRUE(ModeAccesEnModification());
        ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieActualites());
        libre = Liste("Libre", false, {"Oui", "Non", "Peut-\xEAtre", "Jamais"});
        partagee = Liste("Partag\xE9" "e", true, {"Lundi", "Mardi"});
        ItemAvecListe("R\xE9union des parents", partagee);
        ItemAvecListe("Kermesse", partagee);
        ASSERT_NO_FATAL_FAILURE(Rouvrir());
        ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
        ASSERT_EQ(ModeInfosDiverses(), kModeInfosDiversesSaisie);
        ASSERT_TRUE(CategorieAvecReponse(ListeInfosDiversesCategorie()));
        ASSERT_EQ(TaperDansLigneCreation(kTitreItem), 1);
        ASSERT_NO_FATAL_FAILURE(Selectionner(kTitreItem));
        ASSERT_NE(Panneau(), nullptr);
        ASSERT_NO_FATAL_FAILURE(CliquerWidget(Panneau()->CheckBoxReponse));
        ASSERT_EQ(Item(kTitreItem)->GenreReponse, kReponseOuiNon);
    }
    static uint32_t Liste(const std::string& nom, bool multiple, const std::vector<std::string>& choix) {
        EXPECT_TRUE(EnumereCreer(nom, multiple)) << nom;
        const uint32_t n = StockageNumeroRecordCourant(UniteEnumeres().Table());
        for (size_t i = 0; i < choix.size(); ++i) EXPECT_TRUE(CreerChoixReponse(n, int32_t(i + 1), choix[i])) << choix[i];
        return n;
    }
    static void ItemAvecListe(const std::string& titre, uint32_t enumere) {
        const double jour = LireCalendrier().PremierJour;
        EXPECT_TRUE(InformationDiverseCreer(CategorieParDefaut(), enumere, titre, "Votre choix", "La direction", kReponseListe, jour,
                                            jour, jour + 30, false, 0, 100));
    }
    static ListesDeBase Base_() { return ::essai::ListesReponsesDeBase(); }
    // The dialog opened by a click on that button of the entry panel, answered once by `geste`.
    int Ouvrir_(QWidget* bouton, const std::function<void(TFicheListeSelectionInternetListeReponse*)>& geste) {
        int vus = 0, resultat = vcl::mrNone;
        {
            test::Repondeur<TFicheListeSelectionInternetListeReponse> r([&](TFicheListeSelectionInternetListeReponse* f) {
                ++vus;
                QApplication::processEvents();
                geste(f);
                resultat = f->ModalResult();
            });
            EXPECT_TRUE(bouton->isVisible() && bouton->isEnabled()) << bouton->objectName().toStdString();
            QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(8, bouton->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        EXPECT_EQ(vus, 1);
        EXPECT_FALSE(ListesReponsesTravailExiste()) << "the copies go with the dialog";
        return resultat;
    }
    void Photographier(const char* nom) {
        QApplication::processEvents();
        const QImage image = FicheListes()->grab().toImage();
        EXPECT_TRUE(image.save(::essai::DossierArtefacts() + "/" + nom));
    }
    size_t Messages(const std::string& texte) const { return size_t(std::count(messages.begin(), messages.end(), texte)); }
};

TEST_F(ListesReponsesDemo, ListeGriseConflitsEtValidation) {
    ASSERT_NO_FATAL_FAILURE(Preparer());
    const ListesDeBase avant = Base_();
    const std::string creation = TraduireCle("EcnLstSelectionInternetListeReponseCreationImpossible");
    const std::string modification = TraduireCle("EcnLstSelectionInternetListeReponseModificationImpossible");
    ASSERT_EQ(creation, "Ce nom est d\xE9j\xE0 dans la liste !\r\nCr\xE9" "ation impossible.");
    ASSERT_EQ(modification, "Ce nom est d\xE9j\xE0 dans la liste !\r\nModification impossible.");
    const std::string grisModif = "Modification impossible !", grisSuppr = "Suppression impossible !";

    const int resultat = Ouvrir_(Panneau()->RadioButtonEnumere, [&](TFicheListeSelectionInternetListeReponse* f) {
        EXPECT_EQ(f->windowTitle(), win::ToQString("Liste  des r\xE9ponses"));
        EXPECT_EQ(f->ButtonDupliquer->text(), "Dupliquer");
        EXPECT_EQ(NomsMontres(), (std::vector<std::string>{"Libre", "Partag\xE9" "e"}));
        EXPECT_EQ(f->ListeChoisie, 0u) << "the item has no list yet";
        EXPECT_FALSE(f->BtnValider->isEnabled() || f->ButtonDupliquer->isEnabled());
        EXPECT_FALSE(f->RadioButtonChoixMultiple->isEnabled() || f->RadioButtonChoixMultiple->isChecked() ||
                     f->RadioButtonChoixUnique->isChecked());

        // The list two items use: grey, its flag shown but locked, no creation row for its choices.
        CliquerEditeur(Gauche(), RangeeListe("Partag\xE9" "e"));
        EXPECT_EQ(ChoixMontres(), "1Lundi,2Mardi,");
        EXPECT_FALSE(f->ListeChoisieModifiable());
        EXPECT_TRUE(f->RadioButtonChoixMultiple->isChecked());
        EXPECT_FALSE(f->RadioButtonChoixMultiple->isEnabled() || f->RadioButtonChoixUnique->isEnabled());
        const int verrouille = GrisLePlusSombre(f->RadioButtonChoixUnique);
        AppuyerRadio(f->RadioButtonChoixUnique);
        EXPECT_EQ(Droite()->FixedRows(), 1) << "the title row alone";
        Photographier("ListesReponsesInternet-liste-grisee-redacteur-actualites.png");
        messages.clear();
        EXPECT_EQ(::essai::RepondreSaisies({}, [] { DoubleCliquerEditeur(Gauche(), RangeeListe("Partag\xE9" "e")); }), 0);
        EXPECT_EQ(Messages(grisModif), 1u);
        QTest::keyClick(Gauche(), Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(Messages(grisSuppr), 1u);
        EXPECT_EQ(::essai::RepondreSaisies({}, [] { DoubleCliquerEditeur(Droite(), RangeeChoix("Lundi")); }), 0);
        CliquerEditeur(Droite(), RangeeChoix("Lundi"));
        QTest::keyClick(Droite(), Qt::Key_Delete);
        EXPECT_FALSE(f->BtnDown->isEnabled()) << "its choices do not move";
        EXPECT_EQ(ChoixMontres(), "1Lundi,2Mardi,");
        EXPECT_EQ(NomsMontres(), (std::vector<std::string>{"Libre", "Partag\xE9" "e"}));

        // Names in conflict, whatever their case.
        messages.clear();
        EXPECT_EQ(::essai::RepondreSaisies({"LIBRE"}, [] { CliquerEditeur(Gauche(), 1); }), 1);
        EXPECT_EQ(Messages(creation), 1u);
        EXPECT_EQ(::essai::RepondreSaisies({"Dix-huit caractere"}, [] { CliquerEditeur(Gauche(), 1); }), 1);
        EXPECT_EQ(NomsMontres(), (std::vector<std::string>{"Dix-huit caractere", "Libre", "Partag\xE9" "e"}));
        EXPECT_EQ(f->ListeChoisie, FicheListes()->Listes[0].Numero) << "the new list is selected";
        EXPECT_TRUE(f->RadioButtonChoixUnique->isChecked() && f->RadioButtonChoixUnique->isEnabled());
        EXPECT_GT(verrouille, GrisLePlusSombre(f->RadioButtonChoixUnique) + 60) << "a locked flag is painted greyed";
        EXPECT_EQ(::essai::RepondreSaisies({"libre"}, [] { DoubleCliquerEditeur(Gauche(), RangeeListe("Dix-huit caractere")); }), 1);
        EXPECT_EQ(Messages(modification), 1u);
        // Its choices typed in the creation row, one refused.
        EXPECT_EQ(Droite()->FixedRows(), 2);
        EXPECT_FALSE(f->BtnValider->isEnabled()) << "a list without a choice";
        EXPECT_EQ(::essai::RepondreSaisies({"Matin"}, [] { CliquerEditeur(Droite(), 1); }), 1);
        EXPECT_EQ(::essai::RepondreSaisies({"Midi"}, [] { CliquerEditeur(Droite(), 1); }), 1);
        EXPECT_EQ(::essai::RepondreSaisies({"MATIN"}, [] { CliquerEditeur(Droite(), 1); }), 1);
        EXPECT_EQ(Messages(creation), 2u);
        EXPECT_EQ(::essai::RepondreSaisies({"midi"}, [] { DoubleCliquerEditeur(Droite(), RangeeChoix("Matin")); }), 1);
        EXPECT_EQ(Messages(modification), 2u);
        EXPECT_EQ(ChoixMontres(), "1Matin,2Midi,");
        EXPECT_TRUE(f->BtnValider->isEnabled());
        // Duplicated: "Copie de " and the 18 characters, cut to 20.
        Appuyer(f->ButtonDupliquer);
        EXPECT_EQ(NomsMontres(), (std::vector<std::string>{"Copie de Dix-huit ca", "Dix-huit caractere", "Libre", "Partag\xE9" "e"}));
        EXPECT_EQ(f->ListeChoisie, FicheListes()->Listes[0].Numero);
        EXPECT_EQ(ChoixMontres(), "1Matin,2Midi,");

        // The second of four choices deleted with the Delete key, the last one moved.
        CliquerEditeur(Gauche(), RangeeListe("Libre"));
        EXPECT_EQ(ChoixMontres(), "1Oui,2Non,3Peut-\xEAtre,4Jamais,");
        CliquerEditeur(Droite(), RangeeChoix("Non"));
        QTest::keyClick(Droite(), Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(ChoixMontres(), "1Oui,2Peut-\xEAtre,3Jamais,");
        CliquerEditeur(Droite(), RangeeChoix("Jamais"));
        EXPECT_FALSE(f->BtnDown->isEnabled()) << "the last choice does not go down";
        Appuyer(f->BtnDown);
        EXPECT_EQ(ChoixMontres(), "1Oui,2Peut-\xEAtre,3Jamais,");
        ASSERT_TRUE(f->BtnUp->isEnabled());
        Appuyer(f->BtnUp);
        EXPECT_EQ(ChoixMontres(), "1Oui,2Jamais,3Peut-\xEAtre,");
        EXPECT_EQ(f->ChoixChoisi, FicheListes()->Choix[1].Numero) << "the moved choice stays selected";
        CliquerEditeur(Droite(), RangeeChoix("Oui"));
        EXPECT_FALSE(f->BtnUp->isEnabled()) << "the first choice does not go up";
        AppuyerRadio(f->RadioButtonChoixMultiple);
        EXPECT_TRUE(f->RadioButtonChoixMultiple->isChecked() && !f->RadioButtonChoixUnique->isChecked());
        Photographier("ListesReponsesInternet-redacteur-actualites.png");
        Appuyer(f->BtnValider);
    });
    EXPECT_EQ(resultat, vcl::mrOk);
    // The item takes the list chosen, the panel shows it.
    EXPECT_EQ(Item(kTitreItem)->NumeroEnumere, libre);
    EXPECT_EQ(Item(kTitreItem)->GenreReponse, kReponseListe);
    EXPECT_EQ(Panneau()->LabelEnumere->Caption(), "(Libre - ");
    EXPECT_EQ(Panneau()->LabelOptionEnumere->Caption(), "choix multiple)");
    // Opened again with the panel's button: the list only this item uses may change, and is chosen.
    EXPECT_EQ(Ouvrir_(Panneau()->ButtonEnumere,
                      [&](TFicheListeSelectionInternetListeReponse* f) {
                          EXPECT_EQ(f->windowTitle(), win::ToQString("Liste des r\xE9ponses"));
                          ASSERT_EQ(f->ListeChoisie, FicheListes()->Listes[size_t(RangeeListe("Libre") - Gauche()->FixedRows())].Numero);
                          EXPECT_TRUE(f->ListeChoisieModifiable());
                          Appuyer(f->BtnAnnuler);
                      }),
              vcl::mrCancel);
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_EQ(Item(kTitreItem)->NumeroEnumere, libre);
    ListesDeBase attendu = avant;
    attendu["Libre"] = "M:1Oui,2Jamais,3Peut-\xEAtre,";
    attendu["Dix-huit caractere"] = "U:1Matin,2Midi,";
    attendu["Copie de Dix-huit ca"] = "U:1Matin,2Midi,";
    EXPECT_EQ(Base_(), attendu);
    EXPECT_EQ(Base_().at("Partag\xE9" "e"), "M:1Lundi,2Mardi,");
}

TEST_F(ListesReponsesDemo, AnnulerEtEchapLaissentLesTables) {
    ASSERT_NO_FATAL_FAILURE(Preparer());
    const ListesDeBase avant = Base_();
    const auto Modifier = [](TFicheListeSelectionInternetListeReponse*) {
        ::essai::RepondreSaisies({"Transport"}, [] { CliquerEditeur(Gauche(), 1); });
        ::essai::RepondreSaisies({"Car"}, [] { CliquerEditeur(Droite(), 1); });
        CliquerEditeur(Gauche(), RangeeListe("Libre"));
        QTest::keyClick(Gauche(), Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(NomsMontres(), (std::vector<std::string>{"Partag\xE9" "e", "Transport"}));
    };
    EXPECT_EQ(Ouvrir_(Panneau()->RadioButtonEnumere,
                      [&](TFicheListeSelectionInternetListeReponse* f) {
                          Modifier(f);
                          Appuyer(f->BtnAnnuler);
                      }),
              vcl::mrCancel);
    EXPECT_EQ(Base_(), avant);
    EXPECT_EQ(Item(kTitreItem)->GenreReponse, kReponseOuiNon) << "no list: the kind stays";
    EXPECT_EQ(Ouvrir_(Panneau()->RadioButtonEnumere,
                      [&](TFicheListeSelectionInternetListeReponse* f) {
                          EXPECT_EQ(NomsMontres(), (std::vector<std::string>{"Libre", "Partag\xE9" "e"})) << "copies built anew";
                          Modifier(f);
                          QTest::keyClick(f, Qt::Key_Escape);
                      }),
              vcl::mrCancel);
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_EQ(Base_(), avant);
    ASSERT_TRUE(Item(kTitreItem));
    EXPECT_EQ(Item(kTitreItem)->NumeroEnumere, 0u);
    EXPECT_EQ(Item(kTitreItem)->GenreReponse, kReponseOuiNon);
}

// A list taken by another item behind the open dialog, as another station's change arrives: its
// rename is refused with a notice, the list stays as the base holds it, nothing else is lost.
TEST_F(ListesReponsesDemo, ListePriseAilleursPendantLEdition) {
    ASSERT_NO_FATAL_FAILURE(Preparer());
    const std::string notice = FormaterTexte(TraduireCle("EcnLstSelectionInternetListeReponseUtiliseeAilleurs"), {std::string("Libre")});
    messages.clear();
    EXPECT_EQ(Ouvrir_(Panneau()->RadioButtonEnumere,
                      [&](TFicheListeSelectionInternetListeReponse* f) {
                          EXPECT_EQ(::essai::RepondreSaisies({"Libre 2"}, [] { DoubleCliquerEditeur(Gauche(), RangeeListe("Libre")); }), 1);
                          ::essai::RepondreSaisies({"Nouvelle"}, [] { CliquerEditeur(Gauche(), 1); });
                          ::essai::RepondreSaisies({"A"}, [] { CliquerEditeur(Droite(), 1); });
                          ItemAvecListe("Voyage", libre);
                          Appuyer(f->BtnValider);
                      }),
              vcl::mrOk);
    EXPECT_EQ(Messages(notice), 1u) << essai_coquille::MessagesVus(messages);
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    const ListesDeBase base = Base_();
    EXPECT_EQ(base.count("Libre 2"), 0u);
    EXPECT_EQ(base.at("Libre"), "U:1Oui,2Non,3Peut-\xEAtre,4Jamais,");
    EXPECT_EQ(base.at("Nouvelle"), "U:1A,");
}

// The item deleted behind the open dialog: the lists are written, no other item takes the list,
// the user is told.
TEST_F(ListesReponsesDemo, ItemSupprimeAilleurs) {
    ASSERT_NO_FATAL_FAILURE(Preparer());
    const std::string notice = TraduireCle("TvlFicheSupprimeeAutrePoste");
    const uint32_t ident = Item(kTitreItem)->Ident;
    messages.clear();
    EXPECT_EQ(Ouvrir_(Panneau()->RadioButtonEnumere,
                      [&](TFicheListeSelectionInternetListeReponse* f) {
                          ::essai::RepondreSaisies({"Nouvelle"}, [] { CliquerEditeur(Gauche(), 1); });
                          ::essai::RepondreSaisies({"A"}, [] { CliquerEditeur(Droite(), 1); });
                          ASSERT_TRUE(InformationDiversePlacerParIdent(ident));
                          InformationDiverseSupprimer();
                          Appuyer(f->BtnValider);
                      }),
              vcl::mrOk);
    EXPECT_EQ(Messages(notice), 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_FALSE(Item(kTitreItem));
    EXPECT_EQ(Base_().at("Nouvelle"), "U:1A,");
    EXPECT_EQ(NombreItems(), 2u) << "no other item took the list";
    for (const char* titre : {"R\xE9union des parents", "Kermesse"}) EXPECT_EQ(Item(titre)->NumeroEnumere, partagee) << titre;
}

// The dialog by its own routine: without a preparation it answers Cancel at once and opens nothing;
// the close action runs once the dialog is closed with Valider, never with Annuler.
TEST_F(ListesReponsesDemo, FermetureAppeleeSurValiderSeulement) {
    ASSERT_NO_FATAL_FAILURE(Preparer());
    int fermetures = 0, vus = 0;
    {
        test::Repondeur<TFicheListeSelectionInternetListeReponse> r([&](TFicheListeSelectionInternetListeReponse*) { ++vus; });
        EXPECT_EQ(ChoisirListeReponses("Listes", [&] { ++fermetures; }, {}), vcl::mrCancel);
        QApplication::processEvents();
    }
    EXPECT_EQ(vus, 0);
    for (const bool valider : {false, true}) {
        test::Repondeur<TFicheListeSelectionInternetListeReponse> r([&](TFicheListeSelectionInternetListeReponse* f) {
            QApplication::processEvents();
            EXPECT_EQ(fermetures, 0) << "not before closing";
            CliquerEditeur(Gauche(), RangeeListe("Libre"));
            Appuyer(valider ? static_cast<QWidget*>(f->BtnValider) : static_cast<QWidget*>(f->BtnAnnuler));
        });
        const int resultat = ChoisirListeReponses("Listes", [&] { ++fermetures; }, [] {
            ConstruireListesReponses();
            ChoisirListeDeLItem();
        });
        EXPECT_EQ(resultat, valider ? vcl::mrOk : vcl::mrCancel);
        EXPECT_EQ(fermetures, valider ? 1 : 0);
    }
}

} // namespace listes_reponses_demo
} // namespace
} // namespace tvl::essai_demo
