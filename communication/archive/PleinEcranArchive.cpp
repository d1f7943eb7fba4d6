/*
 * Shows one archived letter in a modal window and, once it closes, either prints the archived file
 * again or prints the edited text and records it as a new sent letter. OuvrirArchivePleinEcran
 * sets the order: build the form, load the file with Charger, run the window, then let Terminer
 * act on the result. The two print buttons only close the window and note the choice in
 * `archiver_`; the printing they lead to waits for Terminer. The letter itself is held by the
 * frame's Courrier(), which Charger fills and Terminer prints.
 */
#include "communication/archive/PleinEcranArchive.h"

#include <QCheckBox>
#include <QTextDocument>
#include <QToolButton>

#include "communication/letters/CadreTexteRiche.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "controls/LiensCoquille.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "tables/communication/TvlCourrierEnvoye.h"

namespace tvl {

TNewFicheArchivePleinEcran* FicheArchivePleinEcran = nullptr;

TNewFicheArchivePleinEcran::TNewFicheArchivePleinEcran(const LigneArchiveCourrier& ligne) : TForm(nullptr), ligne_(ligne) {
    setObjectName("NewFicheArchivePleinEcran");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnAffArchivePleinEcranTitre"));
    int largeur = 900, hauteur = 700;
    // The size stays 900 by 700 when the main window's layout is not known. A client area 800 high
    // gives a height of 750; the width follows in the same way, but only for a ClasseLargeur up to
    // 3. Areas of 100 or less are ignored, so the subtraction cannot give less than 51.
    if (DispositionFenetrePrincipale) {
        const TDispositionFenetrePrincipale& d = *DispositionFenetrePrincipale;
        if (d.TailleZoneClient.Hauteur > 100) hauteur = d.TailleZoneClient.Hauteur - 50;
        if (d.ClasseLargeur <= 3 && d.TailleZoneClient.Largeur > 100) largeur = d.TailleZoneClient.Largeur - 50;
    }
    resize(largeur, hauteur);
    Cadre = vcl::Child<TCadreTexteRiche>(this, "CadreArchivePleinEcran");
    Cadre->setGeometry(0, 0, largeur, hauteur - 45);
    Cadre->CheckBoxEnteteEtablissement->setText(win::ToQString(TraduireCle("EcnAffArchivePleinEcranAvecEntete")));
    Cadre->CheckBoxEnteteEtablissement->setToolTip(win::ToQString(TraduireCle("EcnAffArchivePleinEcranHintEnteteEtablissement")));
    Cadre->SBCadreAdresse->setToolTip(win::ToQString(TraduireCle("EcnAffLettreTypeHintCadreAdresse")));
    // a letter sent, not a template: the frame's template heading has nothing to say here
    if (Cadre->PanelTitreMiseEnPage) Cadre->PanelTitreMiseEnPage->hide();
    BtnAnnuler = vcl::Child<QPushButton>(this, "BtnAnnuler");
    BtnAnnuler->setText(win::ToQString(TraduireCle("TvlConstAnnuler")));
    BtnAnnuler->setGeometry(largeur - 130, hauteur - 38, 120, 28);
    BtnReImprimer = vcl::Child<QPushButton>(this, "BtnReImprimer");
    BtnReImprimer->setText(win::ToQString(TraduireCle("EcnAffArchivePleinEcranReimprimer")));
    BtnReImprimer->setGeometry(largeur - 520, hauteur - 38, 180, 28);
    BtnImprimerArchiver = vcl::Child<QPushButton>(this, "BtnImprimerArchiver");
    BtnImprimerArchiver->setText(win::ToQString(TraduireCle("EcnAffArchivePleinEcranImprimerArchiver")));
    BtnImprimerArchiver->setGeometry(largeur - 330, hauteur - 38, 190, 28);
    BtnImprimerArchiver->setEnabled(false);
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(vcl::mrCancel); });
    QObject::connect(BtnReImprimer, &QPushButton::clicked, this, [this] {
        archiver_ = false;
        SetModalResult(vcl::mrOk);
    });
    QObject::connect(BtnImprimerArchiver, &QPushButton::clicked, this, [this] {
        archiver_ = true;
        SetModalResult(vcl::mrOk);
    });
}

bool TNewFicheArchivePleinEcran::Charger() {
    if (!EstNomArchiveCourrier(ligne_.NomFichier) || !Cadre->Courrier().Charger(ligne_.NomFichier, false)) return false;
    Cadre->LireEnteteDuCourrier();
    // Loading fills the document, so the modified mark is cleared and the change handler connected
    // only afterwards. Connected earlier, the handler could take the loading itself for an edit
    // and switch the two buttons.
    Cadre->WPRichText1->document()->setModified(false);
    // an edited letter can only be printed and archived as a new one
    QObject::connect(Cadre->WPRichText1->document(), &QTextDocument::contentsChanged, this, [this] {
        BtnReImprimer->setEnabled(false);
        BtnImprimerArchiver->setEnabled(true);
    });
    return true;
}

bool TNewFicheArchivePleinEcran::Terminer(vcl::TModalResult resultat, bool archiver) {
    if (resultat != vcl::mrOk) return false;
    TTvlCourrier& lettre = Cadre->Courrier();
    if (!archiver) {
        // the archived file as it is, whatever was typed
        if (!lettre.Charger(ligne_.NomFichier, false)) return false;
        lettre.Imprimer();
        return false;
    }
    // recorded as sent only once it printed; a letter that printed is recorded even when its file
    // could not be written, the record then naming none
    if (!lettre.Imprimer()) return false;
    std::string nom;
    if (!lettre.Archiver(ligne_.Categorie, lettre.Entete.NumeroDestinataire, nom)) nom.clear();
    CourrierEnvoye r;
    CourrierEnvoyeInitialiser(r);
    r.Genre = ligne_.Genre;
    r.Destinataire = ligne_.Destinataire;
    r.Date = Maintenant();
    // The title is cut at 50 characters and the file name at 12 before they go into the record; an
    // empty `nom` passes through substr unharmed.
    r.Titre.Affecter(ligne_.Titre.substr(0, 50));
    r.LettreType = ligne_.LettreType;
    r.NomFichier.Affecter(nom.substr(0, 12));
    r.Voie = kVoiePapier;
    return AjouterCourrierEnvoye(r);
}

bool OuvrirArchivePleinEcran(const LigneArchiveCourrier& ligne) {
    TNewFicheArchivePleinEcran f(ligne);
    if (!f.Charger()) return false;
    // The form is a local, and the global points to it only while the modal loop runs. It is null
    // again before Terminer prints, so nothing can reach the form through it after this function
    // returns.
    FicheArchivePleinEcran = &f;
    const vcl::TModalResult r = f.ShowModal();
    FicheArchivePleinEcran = nullptr;
    return f.Terminer(r, f.ArchivageChoisi());
}

} // namespace tvl
