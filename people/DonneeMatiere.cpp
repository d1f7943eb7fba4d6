/*
 * Shows the subjects screen, which switches between a list of subjects and a services view built
 * for those same subjects. Both buttons and the opening function go through Afficher, which
 * publishes the display number, sets the buttons and visibility, then has Rafraichir reread the
 * table. The single instance is held in a QPointer, so it reads as null once a host destroys the
 * widget as its child, and the next opening builds a new one.
 */
#include "people/DonneeMatiere.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "people/FicheServices.h"
#include "people/TextesEcrans.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/notes/ListeServices.h"
#include "tables/services/TvlMatieres.h"

namespace tvl {

int AffichageDonneeMatiere = 0;

namespace {

constexpr uint32_t kIndexLibelleDonneeMatiere = 2;
QPointer<TFicheAffichageDonneeMatiere> ficheDonneeMatiere;

} // namespace

TFicheAffichageDonneeMatiere::TFicheAffichageDonneeMatiere(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheAffichageDonneeMatiere");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* bande = new QHBoxLayout;
    BtnAfficherListeMatiere = vcl::Child<QPushButton>(this, "BtnAfficherListeMatiere").Text(Texte("PplDonneeMatiereListe"));
    BtnAfficherTousLesServices = vcl::Child<QPushButton>(this, "BtnAfficherTousLesServices")
            .Text(Texte("PplDonneeMatiereServices"));
    for (QPushButton* b : {BtnAfficherListeMatiere, BtnAfficherTousLesServices}) {
        b->setCheckable(true);
        bande->addWidget(b);
    }
    bande->addStretch(1);
    l->addLayout(bande);
    ListeMatieres = vcl::Child<QListWidget>(this, "ListeMatieres");
    l->addWidget(ListeMatieres, 1);
    TousLesServices = new TFicheAffichageService(this);
    l->addWidget(TousLesServices, 1);
    QObject::connect(BtnAfficherListeMatiere, &QPushButton::clicked, this, [this] { Afficher(1); });
    QObject::connect(BtnAfficherTousLesServices, &QPushButton::clicked, this, [this] { Afficher(2); });
    // Stays last: Afficher touches both buttons, the list and the services view, which must all
    // exist by then.
    Afficher(1);
}

// Covers deletion by the host widget, where FermerDonneeMatiere has not run.
TFicheAffichageDonneeMatiere::~TFicheAffichageDonneeMatiere() { AffichageDonneeMatiere = 0; }

void TFicheAffichageDonneeMatiere::Afficher(int numero) {
    AffichageDonneeMatiere = numero;
    // Qt toggles a checkable button before its click handler runs; setting both states here keeps
    // the current button pressed when it is clicked again.
    BtnAfficherListeMatiere->setChecked(numero == 1);
    BtnAfficherTousLesServices->setChecked(numero == 2);
    ListeMatieres->setVisible(numero == 1);
    TousLesServices->setVisible(numero == 2);
    Rafraichir();
}

void TFicheAffichageDonneeMatiere::Rafraichir() {
    TUniteTable& u = UniteMatieres();
    std::vector<uint32_t> matieres;
    ListeMatieres->clear();
    if (u.Table())
        u.Parcourir(kIndexLibelleDonneeMatiere, [&] {
            std::string libelle;
            LireLibelleMatiereCourante(libelle);
            // A subject without a label is left out of the list and of the services alike.
            if (!libelle.empty()) {
                ListeMatieres->addItem(win::ToQString(libelle));
                matieres.push_back(StockageNumeroRecordCourant(u.Table()));
            }
            return false;
        });
    // The record numbers are in the order of the list rows; the vector is passed on even when
    // empty, as when there is no table.
    if (AffichageDonneeMatiere == 2) TousLesServices->Construire(kListeParMatieres, matieres);
}

void OuvrirDonneeMatiere(QWidget* hote, int32_t affichage) {
    if (!ficheDonneeMatiere) ficheDonneeMatiere = new TFicheAffichageDonneeMatiere;
    ficheDonneeMatiere->setParent(hote);
    // A host without a layout is handled by DisposerDonneeMatiere, which applies the host's
    // rectangle.
    if (hote && hote->layout()) hote->layout()->addWidget(ficheDonneeMatiere);
    ficheDonneeMatiere->show();
    // Any value but 2 opens the list: 0 or 7 gives display 1.
    ficheDonneeMatiere->Afficher(affichage == 2 ? 2 : 1);
}

void FermerDonneeMatiere() {
    delete ficheDonneeMatiere.data();
    ficheDonneeMatiere = nullptr;
    AffichageDonneeMatiere = 0;
}

void RafraichirDonneeMatiere() {
    if (ficheDonneeMatiere) ficheDonneeMatiere->Rafraichir();
}

void DisposerDonneeMatiere() {
    if (ficheDonneeMatiere && ficheDonneeMatiere->parentWidget() && !ficheDonneeMatiere->parentWidget()->layout()) ficheDonneeMatiere->setGeometry(ficheDonneeMatiere->parentWidget()->rect());
}


TFicheAffichageDonneeMatiere* FicheDonneeMatiere() { return ficheDonneeMatiere; }

} // namespace tvl
