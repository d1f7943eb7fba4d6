// The shared pieces of the letter runs.
#include "communication/mailmerge/LettresFamilles.h"

#include <optional>

#include "communication/letters/ContexteFusion.h"
#include "communication/letters/ValeursRubriques.h"
#include "communication/mail/CourrierHtml.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "print/device/VyxPrinter.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

bool TravailImpression::Possible() { return !pdf_.empty() || VyxPrinter().ImprimanteDisponible(); }

bool TravailImpression::Imprimer(const TTvlCourrier& lettre) {
    if (!lettre.Editeur() || echec_ || !Possible()) return false;
    if (!pdfPose_ && !pdf_.empty()) {
        TVyxPrinter& imprimante = VyxPrinter();
        if (imprimante.Printing()) return false;
        pdfAvant_ = imprimante.FichierPdf();
        imprimante.DefinirFichierPdf(pdf_);
        pdfPose_ = true;
    }
    if (travail_.Ajouter(lettre)) return true;
    // a printer busy with another job before this one opened is no failure of the run
    if (travail_.Pages() > 0 || !travail_.Erreur().empty()) echec_ = true;
    return false;
}

void TravailImpression::Terminer() {
    travail_.Terminer();
    if (pdfPose_) VyxPrinter().DefinirFichierPdf(pdfAvant_);
    pdfPose_ = false;
}

std::unique_ptr<TTvlCourrier> FusionnerLettreEleve(const LettreType& t, const Eleve& eleve, uint32_t numeroEleve, const TContexteFusion& contexte) {
    const auto couper = [](const std::string& x) { return x.size() > 25 ? x.substr(0, 25) : x; };
    auto lettre = std::make_unique<TTvlCourrier>(nullptr, true);
    if (!lettre->Charger(t.Fichier.Texte(), false)) return nullptr;
    lettre->Entete.NomEleve = couper(eleve.Nom.Texte());
    lettre->Entete.PrenomEleve = couper(eleve.Prenom.Texte());
    lettre->Entete.DateNaissanceEleve = eleve.DateNaissance;
    lettre->ModifierNumerote(lettre->ContientNumeroCourrier());
    lettre->FusionnerEleveParPointeur(numeroEleve, contexte);
    if (contexte.EleveMaitreDeStage != 0) lettre->FusionnerMaitreDeStage(contexte);
    return lettre;
}

bool ImprimerCopiesLettre(TravailImpression& travail, int32_t copies, std::unique_ptr<TTvlCourrier>& lettre, const RefusionLettre& refusionner) {
    if (!lettre || !travail.Possible()) return false;
    const bool numerotee = lettre->Entete.Numerote != 0;
    bool imprimee = false;
    for (int32_t k = 0; k < copies; ++k) {
        std::unique_ptr<TTvlCourrier> copie;
        if (numerotee) {
            NumeroCourrierTire = AdministrationEcrans.TirerNumeroCourrier();
            copie = refusionner();
        }
        TTvlCourrier& papier = copie ? *copie : *lettre;
        if (!travail.Imprimer(papier)) break;
        imprimee = true;
        // the archive keeps the first copy, with its number
        if (k == 0 && copie) lettre = std::move(copie);
    }
    return imprimee;
}

void NumeroterLettreCourriel(bool imprimee, std::unique_ptr<TTvlCourrier>& lettre, const RefusionLettre& refusionner) {
    if (imprimee || !lettre || lettre->Entete.Numerote == 0) return;
    NumeroCourrierTire = AdministrationEcrans.TirerNumeroCourrier();
    if (auto l = refusionner()) lettre = std::move(l);
}

bool EnvoyerLettreCourriel(TCourrierHtml& courriel, const TTvlCourrier& lettre, uint32_t eleve, uint8_t categorie, const Destinataire& d) {
    SurEleve(eleve, [&] { lettre.RemplirCourriel(courriel, categorie); });
    courriel.AdresseDestinataire = d.Email;
    courriel.NomDestinataire = RognerEspaces(RognerEspaces(d.Prenom) + " " + RognerEspaces(d.Nom));
    if (courriel.Envoyer()) return true;
    AnnoncerCourrielRefuse(d.Email);
    return false;
}

std::string RognerEspaces(const std::string& t) {
    const size_t d = t.find_first_not_of(' ');
    if (d == std::string::npos) return {};
    return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

std::vector<Destinataire> Destinataires(const Eleve& eleve) {
    std::vector<Destinataire> r;
    const std::optional<Responsables> famille =
        eleve.Responsables ? LireEnregistrement<Responsables>(eleve.Responsables) : std::nullopt;
    if (!famille) return {Destinataire{}};
    for (int32_t j = 1; j <= 2; ++j) {
        if (!ResponsableDestinataireCourrier(*famille, uint32_t(j))) continue;
        const BlocResponsable& b = famille->R[j - 1];
        Destinataire d;
        d.Numero = j;
        d.Email = RognerEspaces(b.Email.Texte());
        d.Nom = b.Nom.Texte();
        d.Prenom = b.Prenoms.Texte();
        d.Civilite = b.Civilite;
        d.AccepteEmail = b.AutorisationEmail != 0;
        r.push_back(d);
    }
    return r;
}

void AnnoncerCourrielRefuse(const std::string& adresse) {
    std::string texte = TraduireCle("EcnCtrlsEmailPasEnvoyeA") + " " + adresse;
    // lines 3 and 4 of that message speak of the report cards' run, which stops; this one goes on
    for (const char* cle : {"EcnCtrlsEmailPasEnvoyeLigne1", "EcnCtrlsEmailPasEnvoyeLigne2"}) texte += "\r\n" + TraduireCle(cle);
    AfficherMessage(true, texte, TraduireCle("EcnCtrlsEnvoiEmailImpossible"), gmSimple, mbOK);
}

} // namespace tvl
