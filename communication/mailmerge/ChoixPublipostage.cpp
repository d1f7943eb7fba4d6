/*
 * Holds three mail-merge choices as globals, two flags and a default country number, and moves
 * them between memory and the stored settings. Initialisation sets the defaults, then registers a
 * parameter block whose callbacks read and write all three as size-prefixed parts. A separate
 * reader takes just the two flags, as raw bytes, from an annex file. The file also opens the modal
 * mail-merge dialog, which callers fill and read through callbacks and which does not touch the
 * globals.
 */
#include "communication/mailmerge/ChoixPublipostage.h"

#include <memory>
#include <utility>

#include "basefile/FichiersAnnexes.h"
#include "communication/DialoguePublipostage.h"
#include "controls/RegistreCoquille.h"
#include "foundation/Serialisation.h"
#include "foundation/Version.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/options/ProprietesImpression.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"

namespace tvl {

// Kept at 0 or 1: both readers pass the stored byte through Drapeau.
uint8_t ChoixPublipostageImprimer = 1;
uint8_t ChoixPublipostageEmail = 1;
uint32_t PaysParDefautLettres = 0;

void ChoixPublipostageParDefaut() {
    ChoixPublipostageImprimer = 1;
    ChoixPublipostageEmail = 1;
    PaysParDefautLettres = 0;
}

// With afficher false, nothing is shown, neither callback is handed over and the answer is true,
// as if accepted. The form is freed on return, so a callback must not keep the reference it
// receives.
bool AfficherDialoguePublipostage(bool afficher, RappelDialoguePublipostage surAffichage,
                                  RappelDialoguePublipostage surFermeture) {
    auto fiche = std::make_unique<TFicheDialoguePublipostage>();
    if (!afficher) return true;
    fiche->SurAffichage = std::move(surAffichage);
    fiche->SurFermeture = std::move(surFermeture);
    return fiche->ShowModal() == vcl::mrOk;
}

bool DemanderImpressionOuCourriel(const std::string& titre, const std::string& groupe, const std::string& choix0,
                                  const std::string& choix1, bool proposerPremier, bool& premierChoisi) {
    // Set before the dialog opens, so the caller's variable has a value however the dialog ends;
    // the return value alone tells whether it was accepted.
    premierChoisi = proposerPremier;
    return AfficherDialoguePublipostage(
        true,
        [&](TFicheDialoguePublipostage& f) {
            f.SetCaption(TraduireCle(titre));
            f.RadioGroupCourrier->setTitle(win::ToQString(TraduireCle(groupe)));
            f.Choix0->setText(win::ToQString(TraduireCle(choix0)));
            f.Choix1->setText(win::ToQString(TraduireCle(choix1)));
            f.ButtonRetour->SetCaption(TraduireCle("EcnPublipostageRetour"));
            f.ButtonImprimer->SetCaption(TraduireCle("EcnPublipostageTimprimer"));
            (proposerPremier ? f.Choix0 : f.Choix1)->setChecked(true);
        },
        [&](TFicheDialoguePublipostage& f) { premierChoisi = f.Choix0->isChecked(); });
}

namespace {

// One size-prefixed part: true when at least `taille` bytes were there (a longer part is skipped
// past by the reader, a later program's wider values staying readable).
bool LirePartie(rtl::Stream& flux, void* valeur, int32_t taille) {
    TBinaryFormatterWithSize lecteur(&flux);
    return lecteur.LireBuffer(valeur, taille) >= taille;
}

bool AvantVersion5(const uint16_t (&v)[4]) {
    TypeVersion version;
    version.Majeur = v[0];
    version.Mineur = v[1];
    version.Revision = v[2];
    version.Construction = v[3];
    return VersionInferieureA(version, 5, 0, 0, 0, 4);
}

uint8_t Drapeau(uint8_t octet) { return octet != 0 ? 1 : 0; }

} // namespace

bool LireChoixPublipostage(rtl::Stream& flux, const uint16_t (&versionFichier)[4]) {
    // Returns before reading anything, so the stream stays where it was and the globals are
    // unchanged.
    if (AvantVersion5(versionFichier)) return false;
    uint8_t imprimer = 0, email = 0;
    uint32_t pays = 0;
    // nothing is taken until all three parts are whole: a cut block leaves no half-read value
    if (!LirePartie(flux, &imprimer, 1) || !LirePartie(flux, &email, 1) || !LirePartie(flux, &pays, 4)) return false;
    ChoixPublipostageImprimer = Drapeau(imprimer);
    ChoixPublipostageEmail = Drapeau(email);
    PaysParDefautLettres = pays;
    return true;
}

// Order and sizes (1, 1, then 4 bytes) must match the parts LireChoixPublipostage reads; changing
// one side alone would make stored settings unreadable or mix up the values.
void EcrireChoixPublipostage(rtl::Stream& flux) {
    TQzStream::EcrireBloc(&flux, &ChoixPublipostageImprimer, 1);
    TQzStream::EcrireBloc(&flux, &ChoixPublipostageEmail, 1);
    TQzStream::EcrireBloc(&flux, &PaysParDefautLettres, 4);
}

// The two bytes carry no size prefix here, hence the direct read. An older file or a short read
// leaves the current choices as they are, and the country is never changed.
void LireChoixPublipostageAnnexe(rtl::Stream& flux) {
    if (EstVersionFichierAnnexeAnterieure(5, 0, 0, 0)) return;
    uint8_t octets[2] = {0, 0};
    if (flux.Read(octets, 2) != 2) return;
    ChoixPublipostageImprimer = Drapeau(octets[0]);
    ChoixPublipostageEmail = Drapeau(octets[1]);
}

void InscrireBlocChoixPublipostage() {
    TBlocParametres bloc;
    bloc.Cle = kBlocChoixPublipostage;
    bloc.Version = 1;
    bloc.Lire = [](rtl::Stream& flux, uint16_t) {
        // The test uses the version of the user settings, not the block version passed in, so
        // ReglagesUtilisateur.Version must be set before this callback runs.
        if (LireChoixPublipostage(flux, ReglagesUtilisateur.Version)) return true;
        // A failed read leaves the globals untouched, so without this reset the values of earlier
        // settings would stay in force.
        ChoixPublipostageParDefaut();
        return false;
    };
    bloc.Ecrire = [](rtl::Stream& flux) { EcrireChoixPublipostage(flux); };
    bloc.ParDefaut = ChoixPublipostageParDefaut;
    bloc.Apres = kBlocProprietesImpression;
    RegistreCoquille().AjouterBlocParametres(std::move(bloc));
}

void InitialiserChoixPublipostage() {
    // Gives the choices valid values even if no settings are read afterwards.
    ChoixPublipostageParDefaut();
    InscrireBlocChoixPublipostage();
}

void FinaliserChoixPublipostage() { ChoixPublipostageParDefaut(); }

} // namespace tvl
