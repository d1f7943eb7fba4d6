/*
 * Lets the user reuse an existing company or internship supervisor whose name begins with the text
 * entered, instead of creating a new record. A scan of the table in name order builds the rows,
 * with row 0 reserved for the new record, and a modal form displays them. The result is the number
 * of the chosen record, or 0 both for a new record and for a cancelled dialog, so callers cannot
 * tell these two apart.
 */
#include "people/pupils/EcnAffIdentificationEnregistrement.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"

namespace tvl {

// Points to the form only while Identifier runs its dialog; the destructor sets it back to null.
TFicheIdentificationEnregistrement* FicheIdentificationEnregistrement = nullptr;

namespace {

constexpr int kHauteurNouveau = 20, kHauteurLigneEcnAffIdentificationEnregistrement = 52, kHauteurEntete = 28, kHauteurBoutons = 40, kLargeur = 415;

QString Q_EcnAffIdentificationEnregistrement(const std::string& t) { return win::ToQString(t); }

// Folds only the letters a to z. Accented letters are compared byte for byte, so an accented
// capital does not match its small letter.
char MajusculeAZ(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

} // namespace

// Entering "dup" finds "DUPONT" but not "DU". An empty entry matches nothing, which avoids
// proposing the whole table, and the length test keeps nom[i] within the name.
bool CommenceParSaisie(const std::string& nom, const std::string& saisie) {
    if (saisie.empty() || nom.size() < saisie.size()) return false;
    for (size_t i = 0; i < saisie.size(); ++i)
        if (MajusculeAZ(nom[i]) != MajusculeAZ(saisie[i])) return false;
    return true;
}

// The entry comes first here but second in CommenceParSaisie; swapping them would look for records
// whose name is a prefix of the entry.
bool EntrepriseCorrespondASaisie(const Entreprise& saisie, const Entreprise& entreprise) {
    return CommenceParSaisie(entreprise.RaisonSociale.Texte(), saisie.RaisonSociale.Texte());
}

// Company 0 means no restriction. With company 7, supervisors of company 7 and those attached to
// none are kept, and one of company 9 is rejected.
bool MaitreDeStageCorrespondASaisie(const MaitreDeStage& saisie, const MaitreDeStage& maitre, uint32_t entreprise) {
    if (!CommenceParSaisie(maitre.Nom.Texte(), saisie.Nom.Texte())) return false;
    return entreprise == 0 || maitre.Entreprise == 0 || maitre.Entreprise == entreprise;
}

std::vector<LigneIdentification> LignesIdentificationEntreprise(const Entreprise& saisie) {
    // Row 0 exists from the start, so the list is never empty, even without an open table or a
    // match.
    std::vector<LigneIdentification> lignes(1);
    lignes[0].Lignes[0] = "Nouvelle entreprise";
    TUniteTable& u = UniteEntreprises();
    if (!u.Table()) return lignes;
    // The callback returns false for a match as for a miss, so a match does not end the scan and
    // several records can be listed.
    u.Parcourir(u.Description().IndexNom, [&] {
        const Entreprise& e = EntrepriseCourante();
        if (!EntrepriseCorrespondASaisie(saisie, e)) return false;
        LigneIdentification l;
        // Read inside the callback, while the scan is still on this record; the number is what the
        // dialog finally returns.
        l.Numero = StockageNumeroRecordCourant(u.Table());
        l.Lignes[0] = e.RaisonSociale.Texte();
        l.Lignes[1] = e.Adresse[0].Texte() + " " + e.Adresse[1].Texte();
        l.Lignes[2] = e.CodePostal.Texte() + " " + e.Ville.Texte();
        lignes.push_back(l);
        return false;
    });
    return lignes;
}

std::vector<LigneIdentification> LignesIdentificationMaitreDeStage(const MaitreDeStage& saisie, uint32_t entreprise) {
    std::vector<LigneIdentification> lignes(1);
    // The escape stops at the t, which is not a hexadecimal digit, so it yields a single byte, the
    // accented i of Windows-1252.
    lignes[0].Lignes[0] = "Nouveau ma\xEEtre de stage";
    TUniteTable& u = UniteMaitresDeStage();
    if (!u.Table()) return lignes;
    u.Parcourir(u.Description().IndexNom, [&] {
        const MaitreDeStage& m = MaitreDeStageCourant();
        if (!MaitreDeStageCorrespondASaisie(saisie, m, entreprise)) return false;
        LigneIdentification l;
        l.Numero = StockageNumeroRecordCourant(u.Table());
        l.Lignes[0] = m.Nom.Texte() + "  " + m.Prenoms.Texte();
        // The company is shown only when the search covers all of them; with a given company it
        // would not help to tell the rows apart.
        if (entreprise == 0) l.Lignes[1] = RecupererRaisonSocialeEntrepriseDe(m.Entreprise);
        lignes.push_back(l);
        return false;
    });
    return lignes;
}

TFicheIdentificationEnregistrement::TFicheIdentificationEnregistrement(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheIdentificationEnregistrement");
    SetCaption("Identification du responsable");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    PanelHaut = vcl::Child<QLabel>(this, "PanelHaut");
    PanelHaut->setAlignment(Qt::AlignCenter);
    QFont gras = PanelHaut->font();
    gras.setBold(true);
    PanelHaut->setFont(gras);
    ListeEnregistrements = vcl::Child<QListWidget>(this, "ListeEnregistrements");
    // Rows are 20 or 52 pixels high, so scrolling by pixel avoids jumps of a whole row.
    ListeEnregistrements->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    BtnValider = vcl::Child<QPushButton>(this, "BtnValider").Caption(TraduireCle("EcnAffIdentificationEnregistrementValider"));
    // Stays disabled until ListeSelection sees a selected row, so the dialog cannot be validated
    // without a choice.
    BtnValider->setEnabled(false);
    BtnAnnuler = vcl::Child<QPushButton>(this, "BtnAnnuler").Caption(TraduireCle("EcnAffIdentificationEnregistrementAnnuler"));
    QObject::connect(ListeEnregistrements, &QListWidget::itemSelectionChanged, [this] { ListeSelection(); });
    QObject::connect(BtnValider, &QPushButton::clicked, [this] { SetModalResult(vcl::mrOk); });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, [this] {
        Choisi = 0;
        SetModalResult(vcl::mrCancel);
    });
}

TFicheIdentificationEnregistrement::~TFicheIdentificationEnregistrement() {
    // The comparison keeps the destruction of one form from clearing a pointer that designates
    // another.
    if (FicheIdentificationEnregistrement == this) FicheIdentificationEnregistrement = nullptr;
}

// Escape is taken before the base class sees it, so that it ends exactly like the cancel button,
// with the choice cleared.
bool TFicheIdentificationEnregistrement::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        Choisi = 0;
        SetModalResult(vcl::mrCancel);
        return true;
    }
    return vcl::TForm::event(e);
}

void TFicheIdentificationEnregistrement::Remplir(const std::string& titre, const std::string& entete,
                                                  std::vector<LigneIdentification> lignes) {
    // Rows are added in the same order as Lignes, and ListeSelection uses the row number as an
    // index into it: sorting or filtering the widget alone would return the wrong record.
    Lignes = std::move(lignes);
    SetCaption(titre);
    PanelHaut->setText(Q_EcnAffIdentificationEnregistrement(entete));
    ListeEnregistrements->clear();
    for (size_t i = 0; i < Lignes.size(); ++i) {
        const LigneIdentification& l = Lignes[i];
        auto* item = new QListWidgetItem(ListeEnregistrements);
        if (i == 0) {
            // la ligne du nouvel enregistrement se distingue des enregistrements proposés
            item->setText(Q_EcnAffIdentificationEnregistrement(l.Lignes[0]));
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            item->setBackground(QColor(128, 255, 255));
            item->setForeground(QColor(0, 0, 128));
            QFont f = ListeEnregistrements->font();
            f.setBold(true);
            item->setFont(f);
            item->setSizeHint(QSize(kLargeur, kHauteurNouveau));
        } else {
            // Three lines are written even when some are empty, to go with the fixed row height.
            item->setText(Q_EcnAffIdentificationEnregistrement(l.Lignes[0] + "\n" + l.Lignes[1] + "\n" + l.Lignes[2]));
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            item->setSizeHint(QSize(kLargeur, kHauteurLigneEcnAffIdentificationEnregistrement));
        }
    }
    const int n = int(Lignes.size());
    // With 4 rows: list 20 + 52 * 3 + 4 = 180, form 20 + 28 + 156 + 40 + 6 = 250, which leaves 250
    // - 28 - 40 = 182 for the list, so it keeps its 180.
    const int hauteurListe = kHauteurNouveau + kHauteurLigneEcnAffIdentificationEnregistrement * std::max(0, n - 1) + 4;
    const int hauteur = kHauteurNouveau + kHauteurEntete + kHauteurLigneEcnAffIdentificationEnregistrement * std::max(0, n - 1) + kHauteurBoutons + 6;
    // Must precede the placements below, which read width() and height(): at 435 wide, the buttons
    // start at 235 and 335.
    resize(kLargeur + 20, hauteur);
    PanelHaut->setGeometry(0, 0, width(), kHauteurEntete);
    ListeEnregistrements->setGeometry(8, kHauteurEntete, kLargeur + 4, std::min(hauteurListe, hauteur - kHauteurEntete - kHauteurBoutons));
    BtnAnnuler->setGeometry(width() - 200, height() - kHauteurBoutons + 8, 90, 26);
    BtnValider->setGeometry(width() - 100, height() - kHauteurBoutons + 8, 90, 26);
}

// Runs on each change of selection, by keyboard as well as by mouse. An existing record is only
// remembered and waits for the validate button, while row 0 closes the dialog at once.
void TFicheIdentificationEnregistrement::ListeSelection() {
    const int ligne = ListeEnregistrements->currentRow();
    const bool choisie = ligne >= 0 && !ListeEnregistrements->selectedItems().isEmpty();
    BtnValider->setEnabled(choisie);
    if (!choisie || ligne >= int(Lignes.size())) return;
    Choisi = Lignes[size_t(ligne)].Numero;
    if (ligne == 0) {
        // la ligne du nouvel enregistrement ferme aussitôt : aucun enregistrement repris
        Choisi = 0;
        SetModalResult(vcl::mrOk);
    }
}

namespace {
uint32_t Identifier(const std::string& titre, const std::string& entete, std::vector<LigneIdentification> lignes) {
    auto* f = new TFicheIdentificationEnregistrement();
    FicheIdentificationEnregistrement = f;
    f->Remplir(titre, entete, std::move(lignes));
    const vcl::TModalResult r = f->ShowModal();
    // Read before the form is deleted, and ignored unless the dialog ended with OK, so a row
    // selected and then abandoned gives 0.
    const uint32_t choisi = r == vcl::mrOk ? f->Choisi : 0;
    delete f;
    return choisi;
}
} // namespace

// The rows are collected before the dialog opens. It opens even without a match, then with the new
// company as its only row.
uint32_t IdentifierEntreprise(const Entreprise& saisie) {
    return Identifier(TraduireCle("EcnAffIdentificationEnregistrementTitreEntreprise"),
                      TraduireCle("EcnAffIdentificationEnregistrementSelectionnerEntreprise"),
                      LignesIdentificationEntreprise(saisie));
}

// The company restricts the proposed supervisors, and 0 searches them all and adds the company
// name to each row.
uint32_t IdentifierMaitreDeStage(const MaitreDeStage& saisie, uint32_t entreprise) {
    return Identifier(TraduireCle("EcnAffIdentificationEnregistrementTitreMaitreDeStage"),
                      TraduireCle("EcnAffIdentificationEnregistrementSelectionnerMaitreDeStage"),
                      LignesIdentificationMaitreDeStage(saisie, entreprise));
}

} // namespace tvl
