/*
 * Draws, edits and sends the letter and SMS columns of a pupil's absence and lateness list. The
 * list reaches this code through a set of callbacks handed over by InscrireEnvoisListeAbsRet, one
 * to draw a cell, one to edit it, one to tell whether it is clickable and one to tell whether SMS
 * are offered. An edit checks that the row allows it, runs its dialog, writes to the absence or
 * lateness record and then has the attendance grid rebuild its rows. A row whose record already
 * has a letter or SMS follow-up is greyed in the matching columns and refuses further edits there.
 * The SMS send takes its template and text from the shared state of EtatAbsRet, which must be
 * filled before the send and is cleared after it.
 */
#include "communication/mailmerge/EnvoisListeAbsRet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "communication/mailmerge/ApercuSMS.h"
#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "communication/mailmerge/ListePublipostage.h"
#include "communication/sms/EditionEnvoiSMS.h"
#include "communication/sms/EnvoiSMS.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/EtatVieScolaire.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/PatienterImpression.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/EnvoisListeAbsRet.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/NumerosTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/SuivisCourriers.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr TColor kGrisEnvoiAbsRet = 0x00E1E1E1;
constexpr uint32_t kFormatEnvoiAbsRet = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
// The letter-template categories offered (bit c: category c): those of absences, of lateness.
constexpr uint32_t kLettresAbsenceAbsRet = 3, kLettresRetardAbsRet = 5;

bool EstAbsence(const LigneEvenementEleve& l) { return l.Genre == kEvenementAbsence; }
bool EstFait(const LigneEvenementEleve& l) { return l.Genre == kEvenementAbsence || l.Genre == kEvenementRetard; }
// Whatever is not an absence is taken for a lateness here, so callers must have passed EstFait
// first, directly or through LettresPossibles or SMSPossibles.
TUniteTable& UniteDuFait(const LigneEvenementEleve& l) { return EstAbsence(l) ? UniteAbsences() : UniteRetards(); }

// A connected teacher needs his right on the record (the letter and SMS rights leave teachers out
// today, but the rule is the record's).
bool DroitEnseignant(const LigneEvenementEleve& l) {
    // The record's rule only concerns teachers; other users are filtered by the
    // AdministrationEcrans rights tested in LettresPossibles and SMSPossibles.
    if (!ModeEnseignant()) return true;
    TFicheGrilleAbsRet* f = FicheGrilleAbsRet();
    // The right is asked of the grid form, so a teacher is refused when that form does not exist.
    // The two questions take no record number: they bear on the record SurEnregistrement is given.
    return f && SurEnregistrement(UniteDuFait(l), uint32_t(l.Source), [&] {
               return EstAbsence(l) ? f->ProfesseurPeutModifierAbsence() : f->ProfesseurPeutModifierRetard();
           });
}

// One letter per event: once a letter follow-up exists, the template, the deadline and the sending
// are all closed for the row.
bool LettresPossibles(const LigneEvenementEleve& l) {
    return EstFait(l) && AdministrationEcrans.AutorisePublipostage() && !LigneAbsRetASuiviCourrier(l);
}
// Besides the right and the absence of an SMS follow-up, the row itself must be marked as able to
// receive one, the same flag that makes DessinerEnvoi write the "no recipient" text.
bool SMSPossibles(const LigneEvenementEleve& l) {
    return EstFait(l) && AdministrationEcrans.AutoriseEnvoiSMSAbsences() && !LigneAbsRetASuiviParSMS(l) && l.SMSPossible;
}

void Reconstruire() {
    // Without the grid form there is no list to refresh, and the record's change stands all the
    // same.
    if (TFicheGrilleAbsRet* f = FicheGrilleAbsRet()) f->ReconstruireListesAbsRet();
}

// ---------------------------------------------------------------- cells

void Griser(TCanvas& c, const TRect& r, bool choisie) {
    // A selected row is left as it is, so that the grey does not cover its selection colour.
    if (choisie) return;
    c.Brush.Color = kGrisEnvoiAbsRet;
    c.FillRect(r);
}

void DessinerImage(TCanvas& c, const TRect& r, const char* nom, int dx, int dy) {
    const QImage i = LoadResource(nom, TResourceType::Bitmap);
    if (!i.isNull()) c.Draw(r.Left + dx, r.Top + dy, i);
}

// The SMS template's cell and the next one, drawn as one for the text written over both.
TRect CellulesSMS(TVyxCustomList* liste, int col, const TRect& r, ColonneEnvoiAbsRet colonne) {
    TRect u = r;
    // Only the left and right edges of the neighbour are used, so row 0 serves for any row, and
    // the top and bottom stay those of r. The two columns must be side by side, the template on
    // the left: with a template cell from 100 to 160 and a send cell from 160 to 180, both calls
    // give 100 to 180.
    const TRect voisine = liste->CalculerRectangleCellule(colonne == ColonneEnvoiAbsRet::SMSType ? col + 1 : col - 1, 0);
    if (colonne == ColonneEnvoiAbsRet::SMSType) u.Right = std::max(u.Right, voisine.Right);
    else u.Left = std::min(u.Left, voisine.Left);
    return u;
}

void DessinerEnvoi(ColonneEnvoiAbsRet colonne, TVyxCustomList* liste, int col, TRect& r, const LigneEvenementEleve& l, bool choisie) {
    TCanvas& c = liste->Canvas();
    if (!EstFait(l)) return;
    switch (colonne) {
    case ColonneEnvoiAbsRet::LettreType:
    case ColonneEnvoiAbsRet::Echeance:
    case ColonneEnvoiAbsRet::EnvoiLettre:
        // The follow-up is tested before anything else, so a letter already sent leaves the three
        // cells grey and empty, even if the row still has a template or a deadline.
        if (LigneAbsRetASuiviCourrier(l)) return Griser(c, r, choisie);
        if (colonne == ColonneEnvoiAbsRet::LettreType) {
            // A row without a template, or whose template can no longer be read, shows an empty
            // cell.
            const auto t = l.LettreType > 0 ? LireEnregistrement<LettreType>(uint32_t(l.LettreType)) : std::nullopt;
            if (!t) return;
            // Grey text warns that the template has no file; EnvoyerLettre refuses that same
            // template with a message.
            if (!t->FichierPresent) c.Font.SetColor(clGray);
            DessinerTexteCellule(c, r, 2, 0, t->Libelle.Texte(), kFormatEnvoiAbsRet);
        } else if (colonne == ColonneEnvoiAbsRet::Echeance) {
            // The deadline field carries two meanings: exactly 1 is "immediate", written in red,
            // and 2 or more is a real date. A 0 therefore leaves the cell empty instead of showing
            // a date.
            if (l.DateLettre == 1) {
                c.Font.SetColor(clRed);
                DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstImmediate"), kFormatEnvoiAbsRet);
            } else if (l.DateLettre >= 2) {
                DessinerTexteCellule(c, r, 2, 0, FormaterDateHeure("dd/mm/yy", l.DateLettre), kFormatEnvoiAbsRet);
            }
        } else if (l.LettreType > 0) {
            DessinerImage(c, r, "ENVOICOURRIER", 0, 0);
        }
        return;
    case ColonneEnvoiAbsRet::SMSType:
    case ColonneEnvoiAbsRet::EnvoiSMS:
        // Tested before the follow-up, so the missing recipient is told even on a row that has
        // one. Each of the two cells greys its own rectangle but places the text over both, so the
        // message reads as one whichever cell is painted.
        if (!l.SMSPossible) {
            Griser(c, r, choisie);
            TRect u = CellulesSMS(liste, col, r, colonne);
            DessinerTexteCellule(c, u, 2, 0, TraduireCle("EcnAffGrilleAbsRetEleveAucunDestinataire"), kFormatEnvoiAbsRet);
            return;
        }
        if (LigneAbsRetASuiviParSMS(l)) return Griser(c, r, choisie);
        if (colonne == ColonneEnvoiAbsRet::SMSType) {
            if (const auto s = l.SMSType > 0 ? LireEnregistrement<SMSType>(uint32_t(l.SMSType)) : std::nullopt)
                DessinerTexteCellule(c, r, 2, 0, s->Libelle.Texte(), kFormatEnvoiAbsRet);
        } else {
            // The icon does not wait for a template, unlike the letter's: EnvoyerSMS opens the
            // editor when the row has none.
            DessinerImage(c, r, "ENVOISMS", 2, 1);
        }
        return;
    }
}

// ---------------------------------------------------------------- edits

void ChoisirLettreType(TVyxCustomList* liste, const LigneEvenementEleve& l) {
    if (!LettresPossibles(l)) return;
    const bool absence = EstAbsence(l);
    // The mask limits the templates offered: 3 has bits 0 and 1, so categories 0 and 1 for an
    // absence; 5 has bits 0 and 2, so categories 0 and 2 for a lateness.
    if (!SelectionnerLettreType(liste->Controle(), absence ? kLettresAbsenceAbsRet : kLettresRetardAbsRet)) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    if (choisis.empty()) return;
    const uint32_t lettre = choisis.front();
    // The template is written to the record, not to the row, which is a copy; the list shows it
    // only after the rebuild, skipped when the write does not succeed.
    if (!SurEnregistrement(UniteDuFait(l), uint32_t(l.Source),
                           [&] { return absence ? AbsenceModifierLettreType(lettre) : RetardModifierLettreType(lettre); }))
        return;
    Reconstruire();
}

void ChoisirEcheance(TVyxCustomList* liste, int col, int row, const LigneEvenementEleve& l) {
    if (!LettresPossibles(l)) return;
    const TRect r = liste->CalculerRectangleCellule(col, row);
    // The chooser opens at the cell's top right corner, turned from list coordinates into screen
    // ones.
    const QPoint coin = liste->Controle()->mapToGlobal(QPoint(r.Right, r.Top));
    double date = 0;
    if (!ChoisirEcheancePublipostage(coin, l.DateLettre, date)) return;
    const bool absence = EstAbsence(l);
    if (!SurEnregistrement(UniteDuFait(l), uint32_t(l.Source),
                           [&] { return absence ? AbsenceModifierDateEcheance(date) : RetardModifierDateEcheance(date); }))
        return;
    Reconstruire();
}

// The letter now: the mail-merge launch over a table of this one row.
void EnvoyerLettre(const LigneEvenementEleve& l) {
    if (!LettresPossibles(l) || !DroitEnseignant(l)) return;
    const bool absence = EstAbsence(l);
    const auto modele = l.LettreType > 0 ? LireEnregistrement<LettreType>(uint32_t(l.LettreType)) : std::nullopt;
    if (!modele) return;
    // Stopped before the mail-merge table is made, so there is nothing to free on this path.
    if (!modele->FichierPresent) {
        AfficherMessage(true,
                        TraduireCle(absence ? "EcnLancementPublipostagePbFichierLettreAbsence" : "EcnLancementPublipostagePbFichierLettreRetard"),
                        "", gmSimple, mbOK);
        return;
    }
    // Both numbers are read before the current record changes, since the row is added below with
    // the pupil as the record worked on.
    const uint32_t source = uint32_t(l.Source), eleve = EleveDeLaLigneEvenement(l);
    // the half-days the letter tells are counted up to the end of the absences' criteria
    const double fin = VieScolaire.CriteresAbsences.DateFin > 0 ? VieScolaire.CriteresAbsences.DateFin : LireCalendrier().DernierJour;
    // The order matters: the table is defined, receives its single row, is used by the launch and
    // is freed only afterwards.
    PublipostageDefinirTable();
    SurEnregistrement(UniteEleves(), eleve, [&] { PublipostageAjouterEvenement(source, absence, fin); });
    LongSet traitees;
    LongSetInitialiser(traitees);
    LancerPublipostage(traitees,
                       TraduireCle(absence ? "EcnAffGrilleAbsRetEleveTitrePubliAbsence" : "EcnAffGrilleAbsRetEleveTitrePubliRetard"), false);
    // The set of treated rows is required by the launch but not read here: with a single event,
    // the rebuild is enough to show the result, and it takes place even after a cancelled launch.
    LongSetLiberer(traitees);
    PublipostageLibererTable();
    Reconstruire();
}

void ChoisirSMSType(TVyxCustomList* liste, const LigneEvenementEleve& l) {
    if (!SMSPossibles(l) || !DroitEnseignant(l)) return;
    if (!SelectionnerSMSType(liste->Controle())) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    if (choisis.empty()) return;
    const uint32_t sms = choisis.front();
    const bool absence = EstAbsence(l);
    // Choosing a template sends nothing; it is only kept on the record until EnvoyerSMS uses it.
    if (!SurEnregistrement(UniteDuFait(l), uint32_t(l.Source), [&] { return absence ? AbsenceModifierSMSType(sms) : RetardModifierSMSType(sms); }))
        return;
    Reconstruire();
}

// After a send: one follow-up of the row's record per SMS that left, and its SMS no longer to send.
void AnnulerSMSAEnvoyer(const LigneEvenementEleve& l, uint32_t smsType, uint32_t nombre, const TTableauSMS& tableau) {
    const bool absence = EstAbsence(l);
    CreerSuivisPourSMS(absence ? kSuiviAbsence : kSuiviRetard, uint32_t(l.Source), smsType, nombre, tableau);
    // Template 0 means "none", which is how the record stops asking for an SMS.
    SurEnregistrement(UniteDuFait(l), uint32_t(l.Source), [&] { return absence ? AbsenceModifierSMSType(0) : RetardModifierSMSType(0); });
}

// The SMS of the module state to the pupil's guardians who accept them; on failure what was
// prepared goes (EnvoyerEtArchiverSMS). True when the service took them.
bool EnvoyerSMSLigneCourante(const LigneEvenementEleve& l) {
    // The template and text come from the module state, so EnvoyerSMS must have set them before
    // this runs.
    const uint32_t eleve = EleveDeLaLigneEvenement(l), smsType = EtatAbsRet().ModeleSMS;
    TTableauSMS tableau;
    uint32_t nombre = 0;
    if (!PreparerSMSEleve(eleve, smsType, EtatAbsRet().TexteSMS, nullptr, tableau, nombre)) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveSMSNonEnvoyes"), TraduireCle("EcnAffGrilleAbsRetEleveErreurEnvoiSMS"), gmSimple,
                        mbOK);
        return false;
    }
    // the entries with the statuses the service gave: those that left get their follow-up
    TTableauSMS envoyes;
    // On failure the function leaves before the follow-ups, so the record keeps its template and
    // the send can be tried again.
    if (!EnvoyerEtArchiverSMS(nombre, tableau, &envoyes)) return false;
    AnnulerSMSAEnvoyer(l, smsType, nombre, envoyes);
    return true;
}

// The SMS now: refused without a guardian who accepts SMS or without the establishment's number,
// which the request carries. Without the row's template, the SMS editor gives the text and the
// template; nothing goes when it is cancelled.
void EnvoyerSMS(const LigneEvenementEleve& l) {
    if (!SMSPossibles(l) || !DroitEnseignant(l)) return;
    const uint32_t eleve = EleveDeLaLigneEvenement(l);
    if (EleveSansSMSAutoriseDe(eleve)) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveAucunResponsableAvecSMS"), "", gmSimple, mbOK);
        return;
    }
    if (AdministrationEcrans.NumeroEtablissement().empty()) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant"), "", gmSimple, mbOK);
        return;
    }
    std::string texte;
    uint32_t modele = l.SMSType > 0 ? uint32_t(l.SMSType) : 0;
    if (modele != 0) {
        // The preview fills the text from the row's template, and a refusal there ends the send
        // with nothing changed.
        if (!ApercuSMS(eleve, modele, texte)) return;
    } else {
        if (EditerEtEnvoyerSMS(kRessourceSMSEleves, eleve, 0, 0, 0, 0, modele, texte) != 1) return;
        // the record and its row take the template the text came from
        const bool absence = EstAbsence(l);
        if (!SurEnregistrement(UniteDuFait(l), uint32_t(l.Source),
                               [&] { return absence ? AbsenceModifierSMSType(modele) : RetardModifierSMSType(modele); }))
            return;
    }
    // Set before the wait window opens, because the send started inside it reads both values from
    // here.
    EtatAbsRet().ModeleSMS = modele;
    EtatAbsRet().TexteSMS = texte;
    // the SMS twin of the wait window: its "Interrompre" cuts the connection
    ExecuterAvecFenetrePatienceInterruption(TraduireCle("EcnAffGrilleAbsRetEleveEnvoiSMSEnCours"), [&] { EnvoyerSMSLigneCourante(l); },
                                            false, true);
    // Cleared whether the send succeeded or not, so that no later send finds this text. This
    // relies on the send being over when the wait window's call returns.
    EtatAbsRet().ModeleSMS = 0;
    EtatAbsRet().TexteSMS.clear();
    Reconstruire();
}

void EditerEnvoi(ColonneEnvoiAbsRet colonne, TVyxCustomList* liste, int col, int row, const LigneEvenementEleve& ligne) {
    // the dialogs run the event loop, which may rebuild the rows: a copy of the row
    const LigneEvenementEleve l = ligne;
    switch (colonne) {
    case ColonneEnvoiAbsRet::LettreType: return ChoisirLettreType(liste, l);
    case ColonneEnvoiAbsRet::Echeance: return ChoisirEcheance(liste, col, row, l);
    case ColonneEnvoiAbsRet::EnvoiLettre: return EnvoyerLettre(l);
    case ColonneEnvoiAbsRet::SMSType: return ChoisirSMSType(liste, l);
    case ColonneEnvoiAbsRet::EnvoiSMS: return EnvoyerSMS(l);
    }
}

// Only the two send columns can answer true. Rights and recipients are not looked at here;
// EnvoyerLettre and EnvoyerSMS check them again and do nothing when they are lacking.
bool EnvoiCliquable(ColonneEnvoiAbsRet colonne, const LigneEvenementEleve& l) {
    if (!EstFait(l)) return false;
    if (colonne == ColonneEnvoiAbsRet::EnvoiLettre) return l.LettreType > 0 && !LigneAbsRetASuiviCourrier(l);
    return colonne == ColonneEnvoiAbsRet::EnvoiSMS && !LigneAbsRetASuiviParSMS(l);
}

// ---------------------------------------------------------------- images

// An envelope, its flap drawn; with an arrow for the letter sent at once.
QImage DessinerEnveloppe(bool fleche) {
    QImage img(16, 14, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before drawing to let the cell's
    // background show around the shape.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(250, 240, 200));
    p.drawRect(0, 2, 13, 9);
    p.drawLine(0, 2, 6, 7);
    p.drawLine(13, 2, 7, 7);
    // The arrow is drawn last, in the bottom right corner that the envelope, ending at x 13 and y
    // 11, leaves mostly free.
    if (fleche) {
        p.setPen(QPen(QColor(200, 40, 40), 2));
        p.drawLine(9, 12, 15, 12);
        p.drawLine(13, 10, 15, 12);
    }
    return img;
}

// A mobile telephone with a speech bubble.
QImage DessinerEnvoiSMS() {
    QImage img(16, 14, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(80, 80, 90));
    p.drawRoundedRect(1, 1, 7, 12, 1, 1);
    p.fillRect(2, 3, 5, 5, QColor(170, 220, 255));
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QColor(30, 90, 180));
    p.drawEllipse(8, 0, 7, 5);
    return img;
}

} // namespace

// Reads the record's letter count at each call, and DessinerEnvoi calls it for each letter cell it
// paints, so it must stay quick and free of side effects.
bool LigneAbsRetASuiviCourrier(const LigneEvenementEleve& l) {
    if (!EstFait(l)) return false;
    return SurEnregistrement(UniteDuFait(l), uint32_t(l.Source),
                             [&] { return (EstAbsence(l) ? AbsenceCompterLettres(true) : RetardCompterLettres(true)) > 0; });
}

bool LigneAbsRetASuiviParSMS(const LigneEvenementEleve& l) {
    if (!EstFait(l)) return false;
    return SurEnregistrement(UniteDuFait(l), uint32_t(l.Source), [&] { return (EstAbsence(l) ? AbsenceCompterSMS() : RetardCompterSMS()) > 0; });
}

void InitialiserEnvoisListeAbsRet() {
    // The names must match those DessinerImage asks for, since an unknown image is skipped without
    // a message.
    RegisterResource("ENVELOPPE", TResourceType::Bitmap, [] { return DessinerEnveloppe(false); });
    RegisterResource("ENVOICOURRIER", TResourceType::Bitmap, [] { return DessinerEnveloppe(true); });
    RegisterResource("ENVOISMS", TResourceType::Bitmap, DessinerEnvoiSMS);
    EnvoisListeAbsRet e;
    e.Dessiner = DessinerEnvoi;
    e.Editer = EditerEnvoi;
    e.Cliquable = EnvoiCliquable;
    // the base's switch: a station without its SMS settings is told so when it sends
    e.SMSOfferts = [] { return AdministrationEcrans.ActiviteSMS(); };
    InscrireEnvoisListeAbsRet(std::move(e));
}

// Registering an empty set takes the place of the callbacks, so the list no longer holds any that
// point into this unit.
void FinaliserEnvoisListeAbsRet() { InscrireEnvoisListeAbsRet({}); }

} // namespace tvl
