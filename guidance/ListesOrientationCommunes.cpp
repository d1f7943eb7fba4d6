/*
 * Shared steps for two guidance screens that show pupils under a level chooser and a class
 * chooser. The helpers fill the choosers, lay out the title bar, move a borrowed buttons widget
 * between parents, install row-walking callbacks on a list and paint a cell's background. They
 * keep no state of their own: the level and class vectors, the row cursor and the remembered
 * parent belong to the caller and are passed by reference. A chooser's entries and its vector are
 * filled together, so an entry's index finds its record number. Levels must be filled before
 * classes, since the class list is read from the chosen level.
 */
#include "guidance/ListesOrientationCommunes.h"

#include <QSignalBlocker>
#include <algorithm>

#include "basefile/FichiersAnnexes.h"
#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/orientation/LignesOrientation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

TVyxPanel* PanneauListesOrientation(QWidget* parent, const char* nom) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

// A number with no record gives an empty name, so callers need no test of their own.
std::string NomClasseListesOrientation(uint32_t classe) {
    const auto c = LireEnregistrement<Classe>(classe);
    return c ? c->Nom.Texte() : std::string();
}

// Entry 0 stands for all the classes, so classes[i] is at entry i + 1: with classes {12, 15},
// entry 2 is class 15. Without a valid level both the chooser and the vector stay empty.
void RemplirClassesListesOrientation(QComboBox* comboNiveau, QComboBox* comboClasse,
                                     const std::vector<uint32_t>& niveaux, std::vector<uint32_t>& classes) {
    // Clearing and refilling change the current index; blocked signals keep listeners from seeing
    // a half-filled chooser.
    const QSignalBlocker bloque(comboClasse);
    comboClasse->clear();
    classes.clear();
    const int entree = comboNiveau->currentIndex();
    if (entree < 0 || size_t(entree) >= niveaux.size())
        return;
    comboClasse->addItem(vcl::AnsiToQString(TraduireCle("EcnAffListeOrientationClassesDuNiveau")));
    classes = ClassesListeOrientation(niveaux[size_t(entree)], ModeEnseignant() ? ProfesseurConnecte : 0);
    for (uint32_t c : classes)
        comboClasse->addItem(vcl::AnsiToQString(NomClasseListesOrientation(c)));
    comboClasse->setCurrentIndex(0);
}

// Levels are appended, not replaced, so the level chooser and niveaux must be empty on entry.
void ChoisirNiveauClasseListesOrientation(QComboBox* comboNiveau, QComboBox* comboClasse,
                                          std::vector<uint32_t>& niveaux, std::vector<uint32_t>& classes) {
    const QSignalBlocker bloque(comboNiveau);
    for (const NiveauListeOrientation& n : NiveauxListeOrientation()) {
        niveaux.push_back(n.Niveau);
        comboNiveau->addItem(vcl::AnsiToQString(n.Libelle));
    }
    const uint32_t courante = SelectionRessources[kVueRessourceClasses].Element();
    const auto classe = LireEnregistrement<Classe>(courante);
    // The end iterator covers both a class that is unusable and a level that is not listed, so
    // classe is read below only when it holds a record.
    const auto niveau = classe && classe->Extraite && classe->Active && !classe->Nom.Texte().empty()
                            ? std::find(niveaux.begin(), niveaux.end(), classe->Niveau)
                            : niveaux.end();
    const bool connue = niveau != niveaux.end() && classe->Niveau;
    comboNiveau->setCurrentIndex(connue ? int(niveau - niveaux.begin()) : 0);
    RemplirClassesListesOrientation(comboNiveau, comboClasse, niveaux, classes);
    if (connue) {
        const auto c = std::find(classes.begin(), classes.end(), courante);
        const QSignalBlocker bloqueClasses(comboClasse);
        // One is added for the entry of all classes. A current class missing from the list falls
        // back to that entry.
        comboClasse->setCurrentIndex(c == classes.end() ? 0 : int(c - classes.begin()) + 1);
    }
}

void DisposerBarreTitreListesOrientation(const BarreTitreListesOrientation& b, QWidget* boutons, int largeur,
                                         int hautTitre) {
    // Buttons that sit on another parent take no room here, and the title then starts at the left
    // edge.
    const int largeurBoutons = boutons && boutons->parentWidget() == b.PanelBoutons ? boutons->width() : 0;
    b.PanelBoutons->SetBounds(0, 0, largeurBoutons, hautTitre);
    if (largeurBoutons > 0)
        boutons->move(0, std::max(0, (hautTitre - boutons->height()) / 2));
    b.PanelTitre->SetBounds(largeurBoutons, 0, std::max(0, largeur - largeurBoutons), hautTitre);
    const auto largeurTexte = [](vcl::TLabel* l) {
        l->AdjustBounds();
        return l->width() + 6;
    };
    const int largeurTitre = largeurTexte(b.LabelTitre);
    b.LabelTitre->move(4, 5);
    const int etiquetteNiveau = largeurTexte(b.LabelNiveau);
    b.LabelNiveau->move(0, 5);
    b.ComboNiveau->setGeometry(etiquetteNiveau, 1, 150, 22);
    // With a title 106 wide, padding included, the level panel starts at 4 + 106 + 10 = 120; with
    // a level label of 60 it is 225 wide, so the class panel starts at 345.
    b.PanelNiveau->SetBounds(4 + largeurTitre + 10, 1, etiquetteNiveau + 150 + 15, hautTitre - 2);
    const int etiquetteClasse = largeurTexte(b.LabelClasse);
    b.LabelClasse->move(0, 5);
    b.ComboClasse->setGeometry(etiquetteClasse, 1, 170, 22);
    b.PanelClasse->SetBounds(b.PanelNiveau->x() + b.PanelNiveau->width(), 1, etiquetteClasse + 170 + 15,
                             hautTitre - 2);
}

// The former parent is noted before the move. Give the buttons back before taking them again,
// otherwise the panel itself would be noted as their former parent.
void PrendreBoutonsListesOrientation(QWidget* boutons, QPointer<QWidget>& parentAvant, QWidget* panneau) {
    if (!boutons)
        return;
    parentAvant = boutons->parentWidget();
    boutons->setParent(panneau);
    boutons->move(0, 0);
    // Changing a QWidget's parent hides it, so it has to be shown again.
    boutons->show();
}

void RendreBoutonsListesOrientation(QWidget* boutons, const QPointer<QWidget>& parentAvant,
                                    const QWidget* panneau) {
    // Buttons already moved to another parent are left there.
    if (!boutons || boutons->parentWidget() != panneau)
        return;
    // Read before setParent, which hides the widget.
    const bool montres = boutons->isVisible();
    boutons->setParent(parentAvant.data());
    boutons->setVisible(montres);
}

// The callbacks hold courante and sauvee by reference, so both must outlive them. With two title
// rows, grid row 2 gives index 0, while row 1 gives -1 and reports no row.
void DeclarerParcoursListesOrientation(TVyxSortedStringList* liste, int lignesTitre, int& courante, int& sauvee,
                                       std::function<size_t()> nombreLignes) {
    liste->SurAccederAuPremier = [lignesTitre, &courante, nombreLignes](vcl::TObject*, TListCoord c) {
        courante = c.Y - lignesTitre;
        return courante >= 0 && size_t(courante) < nombreLignes();
    };
    liste->SurAvancer = [&courante, nombreLignes](vcl::TObject*, TListCoord) {
        ++courante;
        return courante >= 0 && size_t(courante) < nombreLignes();
    };
    // There is one saved position: a second save replaces the first.
    liste->SurSauverPointeurs = [&courante, &sauvee](vcl::TObject*) { sauvee = courante; };
    liste->SurRestaurerPointeurs = [&courante, &sauvee](vcl::TObject*) { courante = sauvee; };
}

// A selected fixed cell changes fill and ink; a selected ordinary cell keeps its fill and gets
// lines above and below. Odd ranks take the alternate colour, so the first row, rank 0, is white.
vcl::TColor PeindreFondCelluleListesOrientation(vcl::TCanvas& c, const vcl::TRect& r, bool choisie, bool fixe,
                                                vcl::TColor fondFixe, int rang) {
    vcl::TColor fond = vcl::clWhite, encre = vcl::clBlack;
    if (fixe) {
        fond = choisie ? vcl::clActiveCaption : fondFixe;
        encre = choisie ? vcl::clWhite : vcl::clBlack;
    } else if (rang % 2 == 1) {
        fond = vcl::TColor(CouleurAlternanceLignes(true, Configuration.CouleurAlternance));
    }
    c.Brush.Color = fond;
    c.FillRect(r);
    if (choisie && !fixe) {
        c.Pen.Color = vcl::clBlack;
        c.MoveTo(r.Left, r.Top);
        c.LineTo(r.Right, r.Top);
        c.MoveTo(r.Left, r.Bottom - 1);
        c.LineTo(r.Right, r.Bottom - 1);
    }
    return encre;
}

} // namespace tvl
