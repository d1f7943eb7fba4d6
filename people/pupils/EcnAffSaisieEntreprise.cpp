/*
 * Lets the user enter a company's name, four address lines, postal code and town in a modal form,
 * or pick an existing company instead, and gives back a record number. SaisirEntreprise runs the
 * form and creates the record once the form has closed with mrOk and no existing company was
 * picked. In between, the caller's Entreprise holds the state: leaving a field copies its text
 * there, then MettreAJour redraws the widgets from it. Leaving the name can trigger a search; a
 * non-zero Choisie then closes the form. Steps that open another entry or window are queued, so
 * they run after the current event.
 */
#include "people/pupils/EcnAffSaisieEntreprise.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffIdentificationEnregistrement.h"
#include "people/pupils/EcnAffInfosEleveEntrep.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"

namespace tvl {

// Not an owning pointer: SaisirEntreprise sets it and deletes the form through its own local
// variable, and the destructor puts it back to null.
TFicheSaisieEntreprise* FicheSaisieEntreprise = nullptr;

namespace {
QString Q_EcnAffSaisieEntreprise(const std::string& t) { return win::ToQString(t); }
std::string A_EcnAffSaisieEntreprise(const QString& t) { return win::FromQString(t); }
std::string TexteEcnAffSaisieEntreprise(const char* cle) { return TraduireCle(cle); }

// The text goes in last because clear() empties the editor and adding a first item to an empty
// combo selects it, which would leave that item's text in place of the entered one.
void RemplirEcnAffSaisieEntreprise(QComboBox* combo, const std::vector<std::string>& valeurs, const std::string& texte) {
    combo->clear();
    for (const std::string& v : valeurs) combo->addItem(Q_EcnAffSaisieEntreprise(v));
    combo->setEditText(Q_EcnAffSaisieEntreprise(texte));
}

// Compares the global cursor position with the widget's own coordinates, right and bottom edges
// included: for a button 90 wide, x from 0 to 90 counts as inside.
bool SourisSur(QWidget* w) {
    const QPoint p = w->mapFromGlobal(QCursor::pos());
    return p.x() >= 0 && p.y() >= 0 && p.x() <= w->width() && p.y() <= w->height();
}
} // namespace

// Keeps the list sorted and free of duplicates, ignoring case. The binary search requires the list
// to be already sorted by this same comparison, so fill it only through this function. The first
// spelling met wins: after "Lyon", adding "LYON" changes nothing.
void AjouterValeurDistincte(std::vector<std::string>& valeurs, const std::string& valeur) {
    auto avant = [](const std::string& a, const std::string& b) { return win::CompareIgnoreCase1252(a, b) < 0; };
    auto it = std::lower_bound(valeurs.begin(), valeurs.end(), valeur, avant);
    if (it != valeurs.end() && win::CompareIgnoreCase1252(*it, valeur) == 0) return;
    valeurs.insert(it, valeur);
}

// Keeps a reference to the caller's record, which must therefore outlive the form. The widgets are
// built first, then the value lists are read, and MettreAJour comes last because it needs both.
TFicheSaisieEntreprise::TFicheSaisieEntreprise(Entreprise& saisie, QWidget* owner) : vcl::TForm(owner), Saisie(saisie) {
    setObjectName("FicheSaisieEntreprise");
    SetCaption(TexteEcnAffSaisieEntreprise("EcnAffSaisieEntrepriseTitreCreationEntreprise"));
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    resize(420, 262);
    LabelRaisonSociale = new QLabel(Q_EcnAffSaisieEntreprise(TexteEcnAffSaisieEntreprise("EcnAffSaisieEntrepriseRaisonSociale")), this);
    LabelRaisonSociale->setGeometry(10, 8, 300, 16);
    CBRaisonSociale = vcl::Child<QComboBox>(this, "CBRaisonSociale");
    CBRaisonSociale->setEditable(true);
    CBRaisonSociale->setInsertPolicy(QComboBox::NoInsert);
    CBRaisonSociale->lineEdit()->setMaxLength(50);
    CBRaisonSociale->setGeometry(10, 26, 400, 22);
    auto* adresse = new QLabel(Q_EcnAffSaisieEntreprise(TexteEcnAffSaisieEntreprise("TvlConstAdresse")), this);
    adresse->setGeometry(10, 54, 200, 16);
    // Addresses of the member pointers, so that the loop below can fill the four members by index.
    TVyxPanel** lignes[] = {&VyxPanelAdresse1, &VyxPanelAdresse2, &VyxPanelAdresse3, &VyxPanelAdresse4};
    for (int i = 0; i < 4; ++i) {
        auto* p = new TVyxPanel(this);
        p->setObjectName(QString("VyxPanelAdresse%1").arg(i + 1));
        p->SetBevelOuter(TBevelCut::bvLowered);
        p->SetColor(vcl::clWhite);
        p->SetAlignment(vcl::TAlignment::taLeftJustify);
        p->setFocusPolicy(Qt::ClickFocus);
        // Rows start at y = 72, 96, 120 and 144; with a height of 21, the last one ends at 165,
        // just above the postal code label at 170.
        p->SetBounds(10, 72 + 24 * i, 280, 21);
        p->installEventFilter(this);
        *lignes[i] = p;
    }
    auto* cp = new QLabel(Q_EcnAffSaisieEntreprise(TexteEcnAffSaisieEntreprise("EcnAffSaisieEntrepriseCodePostal")), this);
    cp->setGeometry(10, 170, 90, 16);
    ComboBoxCodePostal = vcl::Child<QComboBox>(this, "ComboBoxCodePostal");
    ComboBoxCodePostal->setEditable(true);
    ComboBoxCodePostal->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxCodePostal->lineEdit()->setMaxLength(10);
    ComboBoxCodePostal->setGeometry(10, 188, 100, 22);
    auto* ville = new QLabel(Q_EcnAffSaisieEntreprise(TexteEcnAffSaisieEntreprise("EcnAffSaisieEntrepriseVille")), this);
    ville->setGeometry(120, 170, 200, 16);
    ComboBoxVille = vcl::Child<QComboBox>(this, "ComboBoxVille");
    ComboBoxVille->setEditable(true);
    ComboBoxVille->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxVille->lineEdit()->setMaxLength(30);
    ComboBoxVille->setGeometry(120, 188, 290, 22);
    auto* obligatoire = new QLabel(Q_EcnAffSaisieEntreprise(TexteEcnAffSaisieEntreprise("EcnAffSaisieEntrepriseSaisieObligatoire")), this);
    obligatoire->setGeometry(10, 226, 180, 16);
    BtnAnnuler = vcl::Child<QPushButton>(this, "BtnAnnuler")
            .Caption(TexteEcnAffSaisieEntreprise("TvlConstAnnuler"))
            .Bounds(220, 222, 90, 28);
    BtnValider = vcl::Child<QPushButton>(this, "BtnValider")
            .Caption(TexteEcnAffSaisieEntreprise("TvlConstValider"))
            .Bounds(320, 222, 90, 28);
    BtnValider->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(CBRaisonSociale), static_cast<QWidget*>(ComboBoxCodePostal),
                       static_cast<QWidget*>(ComboBoxVille)}) {
        w->installEventFilter(this);
        // In an editable combo the keys and focus changes go to the inner editor, so the filter
        // must be on both objects; estDe in eventFilter accepts either one.
        static_cast<QComboBox*>(w)->lineEdit()->installEventFilter(this);
        // sans complétion : « dup » doit rester « dup » pour proposer toutes les entreprises en « dup »
        static_cast<QComboBox*>(w)->setCompleter(nullptr);
    }
    QObject::connect(BtnValider, &QPushButton::clicked, [this] { BtnValiderClick(); });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, [this] { SetModalResult(vcl::mrCancel); });

    // les listes de valeurs : chaque nom, code postal et ville des entreprises, une fois chacun
    TUniteTable& u = UniteEntreprises();
    // Without an open table the three lists stay empty, and the fields can still be typed in
    // freely.
    if (u.Table())
        u.Parcourir(u.Description().IndexNom, [&] {
            const Entreprise& e = EntrepriseCourante();
            AjouterValeurDistincte(Noms, e.RaisonSociale.Texte());
            AjouterValeurDistincte(CodesPostaux, e.CodePostal.Texte());
            AjouterValeurDistincte(Villes, e.Ville.Texte());
            return false;
        });
    MettreAJour();
    BtnAnnuler->setFocus();
}

TFicheSaisieEntreprise::~TFicheSaisieEntreprise() {
    // The test keeps the destruction of one form from clearing the pointer to another.
    if (FicheSaisieEntreprise == this) FicheSaisieEntreprise = nullptr;
}

// Handles Escape when the key reaches the form itself; eventFilter does the same for the widgets
// it watches.
bool TFicheSaisieEntreprise::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        SetModalResult(vcl::mrCancel);
        return true;
    }
    return vcl::TForm::event(e);
}

// Steers the keyboard, focus and mouse for the combos and address panels. Returning true consumes
// the event; returning false lets the widget handle it as usual.
bool TFicheSaisieEntreprise::eventFilter(QObject* o, QEvent* e) {
    // While MettreAJour rewrites the widgets, resulting events must not be taken for user input
    // and call it again.
    if (miseAJour_) return false;
    auto estDe = [o](QComboBox* c) { return o == c || o == c->lineEdit(); };
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape) {
            SetModalResult(vcl::mrCancel);
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (estDe(CBRaisonSociale)) {
                // la sortie du nom est traitée une fois, même quand le changement de focus la signale aussi
                sortieEnCours_ = true;
                QMetaObject::invokeMethod(this, [this] { CBRaisonSocialeExit(false); }, Qt::QueuedConnection);
                VyxPanelAdresse1->setFocus();
                return true;
            }
            if (estDe(ComboBoxCodePostal)) {
                // Moving the focus is enough to store the postal code: the editor's FocusOut goes
                // through ComboExit.
                ComboBoxVille->setFocus();
                return true;
            }
            if (estDe(ComboBoxVille)) {
                // Must come before the test of the button, since it stores the town and refreshes
                // the button's enabled state through MettreAJour.
                ComboExit(ComboBoxVille);
                if (BtnValider->isEnabled()) BtnValider->setFocus();
                else if (Saisie.RaisonSociale.Longueur == 0) CBRaisonSociale->setFocus();
                return true;
            }
        }
    }
    if (e->type() == QEvent::FocusOut && o == CBRaisonSociale->lineEdit()) {
        QWidget* vers = QApplication::focusWidget();
        // Focus passing between the combo and its own children is not an exit from the name.
        if (vers && (CBRaisonSociale->isAncestorOf(vers) || vers == CBRaisonSociale)) return false;
        if (sortieEnCours_) return false;
        // Worked out now and captured by value, because the focus and the mouse may have moved by
        // the time the queued call runs. The mouse test covers a click on the button that has not
        // given it the focus.
        const bool versAnnuler = vers == BtnAnnuler || SourisSur(BtnAnnuler);
        // la recherche ouvre une fenêtre modale : hors du traitement de la perte du focus
        QMetaObject::invokeMethod(this, [this, versAnnuler] { CBRaisonSocialeExit(versAnnuler); }, Qt::QueuedConnection);
        return false;
    }
    if (e->type() == QEvent::FocusIn && (estDe(ComboBoxCodePostal) || estDe(ComboBoxVille))) {
        TerminerChampSaisieActif(false);
        return false;
    }
    if (e->type() == QEvent::FocusOut && (o == ComboBoxCodePostal->lineEdit() || o == ComboBoxVille->lineEdit())) {
        ComboExit(o == ComboBoxCodePostal->lineEdit() ? ComboBoxCodePostal : ComboBoxVille);
        return false;
    }
    auto* panel = dynamic_cast<TVyxPanel*>(o);
    if (panel) {
        // The filter is installed on these four panels only, so the last case can only be the
        // fourth.
        const int ligne = panel == VyxPanelAdresse1 ? 1 : panel == VyxPanelAdresse2 ? 2 : panel == VyxPanelAdresse3 ? 3 : 4;
        if (e->type() == QEvent::MouseButtonPress) {
            panel->setFocus();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            // No second entry starts while one is active, and the name must have lost the focus
            // before an address line opens.
            if (TesterChampSaisieActif() || CBRaisonSociale->hasFocus() || CBRaisonSociale->lineEdit()->hasFocus()) return true;
            if (ligne == 1) MettreAJour();
            SaisirAdresse(ligne);
            return true;
        }
    }
    return false;
}

// Stores the name, then takes one of three paths: cancel, close on an existing company, or go on
// to the first address line.
void TFicheSaisieEntreprise::CBRaisonSocialeExit(bool versAnnuler) {
    // Reset before any return, otherwise later focus losses of the name would stay ignored.
    sortieEnCours_ = false;
    // The call was queued, so the form may have received its result in the meantime.
    if (ModalResult() != vcl::mrNone) return;
    Saisie.RaisonSociale.Affecter(A_EcnAffSaisieEntreprise(CBRaisonSociale->currentText()).substr(0, 50));
    if (versAnnuler) {
        SetModalResult(vcl::mrCancel);
        return;
    }
    // The search needs a non-empty name and at least two identification lines; with fewer, entry
    // goes straight on to the address.
    if (Choisie == 0 && Saisie.RaisonSociale.Longueur > 0 && LignesIdentificationEntreprise(Saisie).size() > 1)
        Choisie = IdentifierEntreprise(Saisie);
    if (Choisie == 0) {
        MettreAJour();
        SaisirAdresse(1);
        return;
    }
    MettreAJour();
}

// Edits one address line inside its panel, numbered from 1 while Adresse is indexed from 0. The
// opening test also stops a queued call that arrives once the form has its result or another entry
// is active.
void TFicheSaisieEntreprise::SaisirAdresse(int ligne) {
    if (ModalResult() != vcl::mrNone || ligne < 1 || ligne > 4 || TesterChampSaisieActif()) return;
    TVyxPanel* panels[] = {VyxPanelAdresse1, VyxPanelAdresse2, VyxPanelAdresse3, VyxPanelAdresse4};
    TVyxPanel* panel = panels[ligne - 1];
    std::string texte = Saisie.Adresse[ligne - 1].Texte();
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, panel->Width(), panel->Height());
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, 32, false, false, false, TesterToucheNavigation, touche, texte))
        return;
    texte = texte.substr(0, 32);
    Saisie.Adresse[ligne - 1].Affecter(texte);
    panel->SetCaption(texte);
    // Only Return and forward Tab lead on to the next line; after any other key the text is kept
    // and the chain stops here.
    if (touche != tvRetour && touche != tvTabulationAvant) return;
    if (ligne < 4)
        QMetaObject::invokeMethod(this, [this, ligne] { SaisirAdresse(ligne + 1); }, Qt::QueuedConnection);
    else
        ComboBoxCodePostal->setFocus();
}

// Stores the text before calling MettreAJour, which rewrites the editor from Saisie and would
// otherwise erase what was just typed.
void TFicheSaisieEntreprise::ComboExit(QComboBox* combo) {
    if (miseAJour_ || ModalResult() != vcl::mrNone) return;
    const std::string t = A_EcnAffSaisieEntreprise(combo->currentText());
    if (combo == ComboBoxCodePostal) Saisie.CodePostal.Affecter(t.substr(0, 10));
    else Saisie.Ville.Affecter(t.substr(0, 30));
    MettreAJour();
}

void TFicheSaisieEntreprise::BtnValiderClick() {
    // une saisie d'adresse en cours est validée avant la fermeture
    const bool enCours = TerminerChampSaisieActif(false);
    if (!enCours) RafraichirInfosEleveEntrep();
    // The three combos are read again so that text whose exit has not been processed is still
    // kept; the address lines were already stored by SaisirAdresse.
    Saisie.RaisonSociale.Affecter(A_EcnAffSaisieEntreprise(CBRaisonSociale->currentText()).substr(0, 50));
    Saisie.CodePostal.Affecter(A_EcnAffSaisieEntreprise(ComboBoxCodePostal->currentText()).substr(0, 10));
    Saisie.Ville.Affecter(A_EcnAffSaisieEntreprise(ComboBoxVille->currentText()).substr(0, 30));
    SetModalResult(vcl::mrOk);
}

// Redraws everything from Saisie, so a field must be stored there before this is called. With a
// company already picked, it closes the form instead.
void TFicheSaisieEntreprise::MettreAJour() {
    if (Choisie != 0) {
        SetModalResult(vcl::mrOk);
        return;
    }
    miseAJour_ = true;
    // Follows the stored name, not the text being typed: the button becomes available only once
    // the name field has been left.
    BtnValider->setEnabled(Saisie.RaisonSociale.Longueur > 0);
    RemplirEcnAffSaisieEntreprise(CBRaisonSociale, Noms, Saisie.RaisonSociale.Texte());
    RemplirEcnAffSaisieEntreprise(ComboBoxCodePostal, CodesPostaux, Saisie.CodePostal.Texte());
    RemplirEcnAffSaisieEntreprise(ComboBoxVille, Villes, Saisie.Ville.Texte());
    TVyxPanel* panels[] = {VyxPanelAdresse1, VyxPanelAdresse2, VyxPanelAdresse3, VyxPanelAdresse4};
    for (int i = 0; i < 4; ++i) panels[i]->SetCaption(Saisie.Adresse[i].Texte());
    miseAJour_ = false;
}

// Returns the number of the new record, or that of the existing company with the same name, or 0
// when there is no table or no name.
uint32_t CreerEntrepriseSaisie(const Entreprise& saisie) {
    TUniteTable& u = UniteEntreprises();
    if (!u.Table() || saisie.RaisonSociale.Longueur == 0) return 0;
    const std::string nom = saisie.RaisonSociale.Texte();
    if (CreerEntreprise(nom)) {
        // Read before ModifierEntreprise, so the result does not depend on the current record
        // after that call.
        const uint32_t cree = StockageNumeroRecordCourant(u.Table());
        ModifierEntreprise(saisie);
        return cree;
    }
    // refusée : l'entreprise trouvée à ce nom n'est rendue que si c'est bien la même
    return EntrepriseDeMemeNom(nom);
}

uint32_t EntrepriseDeMemeNom(const std::string& nom) {
    TUniteTable& u = UniteEntreprises();
    if (!u.Table() || nom.empty()) return 0;
    TPositionSauvee garde(u.Table());
    EntreprisesTrouverParRaisonSociale(nom);
    if (StockageStatut <= 0 || StockageNumeroRecordCourant(u.Table()) == 0) return 0;
    // The record found may carry a different name, so it is compared in full, ignoring case:
    // "DUPONT" is accepted for "Dupont", "Dupontel" is not.
    if (win::CompareIgnoreCase1252(EntrepriseCourante().RaisonSociale.Texte(), nom) != 0) return 0;
    // The number is evaluated before the local guard is destroyed, hence while the found record is
    // still current.
    return StockageNumeroRecordCourant(u.Table());
}

// Returns 0 on cancel, otherwise the picked or created company. The form writes into saisie as
// fields are left, so the caller's record may have changed even after a cancel.
uint32_t SaisirEntreprise(Entreprise& saisie) {
    auto* f = new TFicheSaisieEntreprise(saisie);
    FicheSaisieEntreprise = f;
    const vcl::TModalResult r = f->ShowModal();
    // Copied before the form is deleted, since the member disappears with it.
    const uint32_t choisie = f->Choisie;
    delete f;
    if (r != vcl::mrOk) return 0;
    if (choisie != 0) return choisie;
    return CreerEntrepriseSaisie(saisie);
}

} // namespace tvl
