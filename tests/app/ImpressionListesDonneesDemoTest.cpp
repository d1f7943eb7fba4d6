// The list printouts of the data tab in the real main window on the demo base, as the administrator,
// one case a screen (classes in both modes, groups, subjects, teachers, guardians, staff): Fichier >
// Imprimer and its tool-bar button enabled, the menu's question creating nothing, Ctrl+P opening the
// screen's printout; Tout previewed, its first page kept as a PNG and its PDF read back: the printed
// columns' titles and the screen's rows in the screen's order. The screen shows the same rows, order,
// selection and current row afterwards.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/DonneeAgents.h"
#include "dialogs/ListeMatieres.h"
#include "people/DonneeClasse.h"
#include "people/DonneeGroupe.h"
#include "people/DonneeMatiere.h"
#include "people/DonneeProfesseur.h"
#include "people/ListeAgents.h"
#include "people/ListeProfesseurs.h"
#include "people/ListesRessources.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "platform/windows/CodePages.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/lists/EcnImpListeClasse.h"
#include "printouts/lists/EcnImpListeGroupe.h"
#include "printouts/lists/EcnImpListeMatiere.h"
#include "printouts/lists/EcnImpListePersonnel.h"
#include "printouts/lists/EcnImpListeProfesseur.h"
#include "printouts/lists/EcnImpListeResponsable.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {
namespace {
// apart from the other screens' tests built in the same unit
namespace listes_donnees {

std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

template <class R> std::string Nom(uint32_t n) {
    const auto r = LireEnregistrement<R>(n);
    return r ? Utf8(r->Nom.Texte()) : std::string();
}

std::vector<int> SelectionListe(TVyxSortedStringList* l) {
    std::vector<int> v;
    if (l)
        for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) v.push_back(l->LigneSelectionnee(i));
    return v;
}

std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> v;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        v.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return v;
}

// A text cut to its column's width ends in a dot: "ESCOF." for ESCOFFIER, "Mot ." for "Mot de passe".
bool Coupe(const std::string& imprime, const std::string& texte) {
    if (imprime.size() < 2 || imprime.back() != '.') return false;
    std::string debut = imprime.substr(0, imprime.size() - 1);
    while (!debut.empty() && debut.back() == ' ') debut.pop_back();
    return !debut.empty() && debut.size() < texte.size() && texte.compare(0, debut.size(), debut) == 0;
}

// The text as a whole word of the line, or cut to its column there (two characters at least).
bool Imprime(const std::string& ligne, const std::string& texte) {
    for (size_t q = ligne.find(texte); q != std::string::npos; q = ligne.find(texte, q + 1)) {
        const size_t fin = q + texte.size();
        if ((q == 0 || ligne[q - 1] == ' ') && (fin == ligne.size() || ligne[fin] == ' ')) return true;
    }
    // each word start before a dot, up to the dot
    for (size_t point = ligne.find('.'); point != std::string::npos; point = ligne.find('.', point + 1))
        for (size_t d = point; d-- > 0 && point - d <= texte.size();)
            if ((d == 0 || ligne[d - 1] == ' ') && ligne[d] != ' ' && Coupe(ligne.substr(d, point + 1 - d), texte)) return true;
    return false;
}

// The names found one after the other, each on a line after the one before; the first missing
// given back.
bool DansLOrdre(const std::vector<std::string>& lignes, const std::vector<std::string>& noms, std::string& manquant) {
    size_t p = 0;
    for (const std::string& nom : noms) {
        while (p < lignes.size() && !Imprime(lignes[p], nom)) ++p;
        if (p == lignes.size()) {
            manquant = nom;
            return false;
        }
        ++p;
    }
    return true;
}

// What a screen shows: its rows' names in order, the selected positions, the current resource.
struct EtatEcran {
    std::vector<std::string> Lignes;
    std::vector<int> Selection;
    uint32_t Courant = 0;
    bool operator==(const EtatEcran&) const = default;
};

// One pass of Tout: its PDF, the columns printed and their catalogue kind; resource by resource (the
// pupils mode), a resource without pupils has no page.
struct Passe {
    std::string Pdf;
    std::vector<std::string> Colonnes;
    uint8_t Genre = 0;
    bool ParRessource = false;
};
using Impression = std::function<bool(const std::function<void()>& ctrlP, const std::string& dossier, std::vector<Passe>& passes)>;

struct Cas {
    const char* Nom;
    int Page;
    int Vue;  // the resource view whose current row the screen keeps
    std::function<std::vector<std::string>()> LignesEcran;
    std::function<std::vector<int>()> SelectionEcran;
    std::function<void()> Selectionner;  // two rows of the screen selected
    // Ctrl+P under a scripted user of the printout's form, which runs the passes; false when no form came.
    Impression Imprimer;
    // The title a column prints when it is not the catalogue's; empty for the catalogue's.
    std::function<std::string(const std::string& nom, const std::vector<std::string>& imprimees)> TitrePropre;
    // The list display's button: the screen comes back to the display it showed last, which an
    // earlier test may have left on another one.
    std::function<QWidget*()> BoutonListe = {};
};

// Tout previewed in each mode asked, its PDF and first page kept under `nom`; the form closed.
template <class Fiche> void PasserTout(Fiche* fi, TColonnesImpressionListe& colonnes, const std::string& dossier,
                                       const std::string& nom, bool parRessource, std::vector<Passe>& passes) {
    TQRVCLImprimante* p = fi->QRVCLImprimante1;
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(p->RadioTout->isChecked());
    const std::string pdf = dossier + "/" + nom + ".pdf";
    passes.push_back({pdf, colonnes.ColonnesImprimees(), colonnes.Genre, parRessource});
    const size_t passe = passes.size() - 1;
    fi->QRVCLReport1.ShowPreview = [pdf, dossier, nom, fi, passe, &passes](report::Report& r) {
        // the columns the page holds: those past it, once fitted to their texts, are not printed
        if (!fi->QRVCLReport1.Pages.empty()) {
            std::vector<std::string>& c = passes[passe].Colonnes;
            c.resize(std::min(c.size(), size_t(fi->QRVCLReport1.Pages[0]->Bande->NombreColonnes)));
        }
        QFile::remove(QString::fromStdString(pdf));
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(dossier + "/" + nom + "-apercu", 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    EXPECT_GT(fi->DernierPassage.Lignes, 0u) << nom << " " << fi->DernierPassage.LignesParPage << " " << fi->DernierPassage.Pages << " "
                                            << p->RadioTout->text().toStdString();
    EXPECT_FALSE(QDir(QString::fromStdString(dossier)).entryList({QString::fromStdString(nom + "-apercu*.png")}).isEmpty()) << nom;
}

template <class Fiche> Impression UneForme(const char* nom) {
    return [nom](const std::function<void()>& ctrlP, const std::string& dossier, std::vector<Passe>& passes) {
        int formes = 0;
        test::Repondeur<Fiche> repondeur([&](Fiche* fi) {
            ++formes;
            PasserTout(fi, *fi->Colonnes, dossier, nom, false, passes);
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        ctrlP();
        return formes == 1;
    };
}

// The classes and groups printouts in their two modes, the list first then the pupils resource by
// resource.
template <class Fiche> Impression DeuxModes(const char* nom) {
    return [nom](const std::function<void()>& ctrlP, const std::string& dossier, std::vector<Passe>& passes) {
        int formes = 0;
        test::Repondeur<Fiche> repondeur([&](Fiche* fi) {
            ++formes;
            ASSERT_NE(fi->ComboBoxModeImpression, nullptr);
            ASSERT_EQ(fi->ComboBoxModeImpression->count(), 2);
            fi->ComboBoxModeImpression->setCurrentIndex(0);
            ASSERT_TRUE(fi->SurImpressionListe);
            PasserTout(fi, fi->Colonnes(), dossier, std::string(nom) + "-liste", false, passes);
            fi->ComboBoxModeImpression->setCurrentIndex(1);
            ASSERT_FALSE(fi->SurImpressionListe);
            PasserTout(fi, fi->Colonnes(), dossier, std::string(nom) + "-eleves", true, passes);
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        ctrlP();
        return formes == 1;
    };
}

std::vector<std::string> LignesRessources(TFicheListeRessources* f, bool classes) {
    std::vector<std::string> v;
    if (f)
        for (uint32_t n : f->Lignes) v.push_back(classes ? Nom<Classe>(n) : Nom<Groupe>(n));
    return v;
}
std::vector<int> SelectionListeRessources(TFicheListeRessources* f) {
    std::vector<int> v;
    if (!f) return v;
    for (int i = 0; i < f->Liste->count(); ++i)
        if (f->Liste->item(i)->isSelected()) v.push_back(i + 1);
    return v;
}
void SelectionnerRessources(TFicheListeRessources* f) {
    if (!f || f->Lignes.size() < 3) return;
    f->Selectionner({f->Lignes[0], f->Lignes[2]});
}
void SelectionnerListe(TVyxSortedStringList* l) {
    if (!l) return;
    l->ViderSelection();
    l->SelectionnerLigne(1);
    l->SelectionnerLigne(3);
}

TVyxSortedStringList* ListeProfesseurs() { return FicheListeProfesseurs() ? FicheListeProfesseurs()->ListeProfesseurs : nullptr; }
TVyxSortedStringList* ListeResponsables() { return FicheListeResponsables() ? FicheListeResponsables()->ListeResponsables : nullptr; }
TVyxSortedStringList* ListePersonnels() { return FicheListePersonnels() ? FicheListePersonnels()->Liste : nullptr; }
TVyxSortedStringList* ListeMatieres() { return FicheListeMatieres() ? FicheListeMatieres()->ListeMatieres : nullptr; }

std::vector<Cas> LesCas() {
    return {
        {"classes", kPageClasses, kVueRessourceClasses, [] { return LignesRessources(FicheListeClasses(), true); },
         [] { return SelectionListeRessources(FicheListeClasses()); }, [] { SelectionnerRessources(FicheListeClasses()); },
         DeuxModes<TFicheImpListeClasse>("liste-classes"), {},
         []() -> QWidget* { return FicheDonneeClasse() ? FicheDonneeClasse()->Boutons[1] : nullptr; }},
        {"groupes", kPageGroupes, kVueRessourceGroupes, [] { return LignesRessources(FicheListeGroupes(), false); },
         [] { return SelectionListeRessources(FicheListeGroupes()); }, [] { SelectionnerRessources(FicheListeGroupes()); },
         DeuxModes<TFicheImpListeGroupe>("liste-groupes"), {},
         []() -> QWidget* { return FicheDonneeGroupe() ? FicheDonneeGroupe()->Boutons[kVueListeGroupe] : nullptr; }},
        {"matieres", kPageMatieres, kVueRessourceMatieres,
         [] {
             std::vector<std::string> v;
             if (FicheListeMatieres())
                 for (const auto& l : FicheListeMatieres()->Lignes)
                     if (const auto m = LireEnregistrement<Matiere>(l.Matiere)) v.push_back(Utf8(m->Code.Texte()));
             return v;
         },
         [] { return SelectionListe(ListeMatieres()); }, [] { SelectionnerListe(ListeMatieres()); },
         UneForme<TFicheImpListeMatiere>("liste-matieres"), {},
         []() -> QWidget* { return FicheDonneeMatiere() ? FicheDonneeMatiere()->BtnAfficherListeMatiere : nullptr; }},
        {"professeurs", kPageProfesseurs, kVueRessourceProfesseurs,
         [] {
             std::vector<std::string> v;
             if (ListeProfesseurs())
                 for (const auto& l : TableTriProfesseurs()) v.push_back(Nom<Professeur>(l.Professeur));
             return v;
         },
         [] { return SelectionListe(ListeProfesseurs()); }, [] { SelectionnerListe(ListeProfesseurs()); },
         UneForme<TFicheImpListeProfesseur>("liste-professeurs"),
         // the two passwords side by side under one heading, each under its own line
         [](const std::string& nom, const std::vector<std::string>& imprimees) {
             std::vector<int> codes;
             for (const std::string& n : imprimees) codes.push_back(CodeColonneGenre(3, n));
             const TitreColonneProfesseur t = TitreIdentifiantsProfesseur(CodeColonneGenre(3, nom), codes);
             return t.Groupe ? Utf8(TraduireCle(t.CleLigne1)) : std::string();
         },
         []() -> QWidget* { return FicheDonneeProfesseur() ? FicheDonneeProfesseur()->Boutons[kPageListeProfesseurs] : nullptr; }},
        {"responsables", kPageResponsables, kVueRessourceResponsables,
         [] {
             std::vector<std::string> v;
             if (ListeResponsables())
                 for (const auto& l : LignesTriResponsables()) v.push_back(Utf8(l.Nom));
             return v;
         },
         [] { return SelectionListe(ListeResponsables()); }, [] { SelectionnerListe(ListeResponsables()); },
         UneForme<TFicheImpListeResponsable>("liste-responsables"), {}},
        {"personnels", kPagePersonnels, kVueRessourcePersonnels,
         [] {
             std::vector<std::string> v;
             if (FicheListePersonnels())
                 for (const auto& l : FicheListePersonnels()->Lignes) v.push_back(Nom<Agent>(l.Agent));
             return v;
         },
         [] { return SelectionListe(ListePersonnels()); }, [] { SelectionnerListe(ListePersonnels()); },
         UneForme<TFicheImpListePersonnel>("liste-personnels"), {},
         []() -> QWidget* { return FicheDonneePersonnel() ? FicheDonneePersonnel()->Boutons[kPageListeAgents] : nullptr; }},
    };
}

class ListesDonneesDemo : public essai_demo::FenetreSurDemo {};

TEST_F(ListesDonneesDemo, CtrlPImprimeToutCommeLEcranLeMontre) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    const std::string dossier = test::DossierArtefacts();
    QAction* imprimer = FicheMenus()->Action("PrintBtn");
    ASSERT_NE(imprimer, nullptr);
    QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(imprimer);
    ASSERT_NE(bouton, nullptr);
    auto ctrlP = [this] { CtrlP(); };
    for (const Cas& c : LesCas()) {
        SCOPED_TRACE(c.Nom);
        ASSERT_NO_FATAL_FAILURE(Page(c.Page));
        if (QWidget* liste = c.BoutonListe ? c.BoutonListe() : nullptr; liste && liste->isVisible()) {
            QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(liste->width() / 2, liste->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        c.Selectionner();
        essai_coquille::TournerJusquAOisivete();
        const EtatEcransImpression etat = LireEtatEcransImpression();
        EXPECT_TRUE(imprimer->isEnabled()) << "Fichier > Imprimer; tab " << etat.Onglet << " view " << etat.Vue << " page " << etat.PageDonnees
                                           << " group view " << etat.VueGroupe << " class display " << etat.AffichageClasse;
        EXPECT_TRUE(bouton->isEnabled()) << "the tool bar's button";
        const qsizetype fenetres = QApplication::topLevelWidgets().size();
        EXPECT_TRUE(EditionsEcrans.LancerImpressionEcranCourant(true));
        EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres) << "the menu's question creates nothing";

        const EtatEcran avant{c.LignesEcran(), c.SelectionEcran(), SelectionRessources[c.Vue].Courant};
        ASSERT_GE(avant.Lignes.size(), 2u);
        EXPECT_EQ(avant.Selection.size(), 2u);
        std::vector<Passe> passes;
        messages.clear();
        EXPECT_TRUE(c.Imprimer(ctrlP, dossier, passes)) << "Ctrl+P opens the screen's printout";
        EXPECT_TRUE(messages.empty()) << messages.front();
        const EtatEcran apres{c.LignesEcran(), c.SelectionEcran(), SelectionRessources[c.Vue].Courant};
        EXPECT_EQ(apres, avant) << "the screen shows what it showed";

        ASSERT_FALSE(passes.empty());
        for (const Passe& passe : passes) {
            SCOPED_TRACE(passe.Pdf);
            const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(passe.Pdf), "-"});
            const std::vector<std::string> lignes = Lignes(texte);
            // the screen's rows in its order, one a row; or the resources with pupils, one a page
            std::vector<std::string> attendues;
            for (const std::string& nom : avant.Lignes)
                if (!passe.ParRessource || std::any_of(lignes.begin(), lignes.end(), [&](const std::string& l) { return Imprime(l, nom); }))
                    attendues.push_back(nom);
            EXPECT_GE(attendues.size(), passe.ParRessource ? 1u : 2u) << texte;
            std::string manquant;
            EXPECT_TRUE(DansLOrdre(lignes, attendues, manquant)) << manquant << "\n" << texte;
            // each printed column under its long title, or its short one when the long does not fit
            ASSERT_FALSE(passe.Colonnes.empty());
            for (const std::string& nom : passe.Colonnes) {
                std::vector<std::string> titres;
                if (const std::string propre = c.TitrePropre ? c.TitrePropre(nom, passe.Colonnes) : std::string(); !propre.empty()) {
                    titres.push_back(propre);
                } else {
                    ASSERT_TRUE(ChercherColonneListe(passe.Genre, nom)) << nom;
                    titres = {Utf8(LigneCouranteColonnes().LibelleLong.Texte()), Utf8(LigneCouranteColonnes().LibelleCourt.Texte())};
                }
                const bool titre = std::any_of(lignes.begin(), lignes.end(), [&](const std::string& l) {
                    return std::any_of(titres.begin(), titres.end(), [&](const std::string& t) { return l.find(t) != std::string::npos || Imprime(l, t); });
                });
                EXPECT_TRUE(titre) << nom << " (" << titres.front() << ")\n" << texte;
            }
        }
    }
}

} // namespace listes_donnees
} // namespace
} // namespace tvl
