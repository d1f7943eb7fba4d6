#include "tables/emploidutemps/RecuperationCahiers.h"

#include <string>
#include <vector>

#include "foundation/QzFile.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/DossierDocumentsJoints.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"

namespace tvl {

namespace {

class TSlotRecuperationCahiers {
public:
    explicit TSlotRecuperationCahiers(int base) : garde_(NumeroBaseCourante) { NumeroBaseCourante = base; }
    ~TSlotRecuperationCahiers() { NumeroBaseCourante = garde_; }
    TSlotRecuperationCahiers(const TSlotRecuperationCahiers&) = delete;
    TSlotRecuperationCahiers& operator=(const TSlotRecuperationCahiers&) = delete;

private:
    int garde_;
};

// A document of the source, its teacher as an ident (both copies share them).
struct DocumentSource {
    DocumentJoint Document;
    uint32_t IdentProfesseur;
};
using DocumentsSource = std::vector<DocumentSource>;

// The document current in the source, added to the list given as data.
bool RetenirDocumentSource(void* donnees) {
    const DocumentJoint& d = DocumentJointCourant();
    static_cast<DocumentsSource*>(donnees)->push_back({d, VoisineParTag(".PRO").IdentDe(d.Professeur)});
    return false;
}

// An entry of the source as its disk image (its references as idents), with what it holds that
// lies in other tables of the source: its work, and the documents linked to it and to each work.
struct CahierSource {
    std::vector<uint8_t> Image;
    std::string Contenu;
    std::vector<TravailAFaire> Travaux;
    std::vector<DocumentsSource> DocumentsTravaux;
    DocumentsSource Documents;
};

// A source document linked here to the work (0: none) and entry: the teacher's document of that
// label when there is one, else a new one with the source's fields, its file first stored from the
// extracted attachments when they hold it. A teacher this base lacks takes nothing.
void LierDocumentSource(const DocumentSource& d, uint32_t travail, uint32_t cahier, const std::string& dossierDocuments) {
    const uint32_t professeur = VoisineParTag(".PRO").NumeroParIdent(d.IdentProfesseur);
    if (professeur == 0) return;
    const std::string libelle = d.Document.Libelle.Texte(), adresse = d.Document.Adresse.Texte();
    if (DocumentsJointsTrouverParLibelle(professeur, libelle)) {
        CreerRelationDocumentJointTAF(StockageNumeroRecordCourant(UniteDocumentsJoints().Table()), travail, cahier);
        return;
    }
    if (d.Document.Nature != kNatureDocumentLien && !dossierDocuments.empty()) {
        // the source stored it under the safe name of its label, in its teacher's folder: never a
        // path made of the label itself
        const std::string dossier = dossierDocuments.back() == '/' ? dossierDocuments : dossierDocuments + "/";
        const std::string extrait = dossier + std::to_string(d.IdentProfesseur) + "/" + NomFichierPourLibelle(libelle, adresse);
        DocumentJoint stocke = d.Document;
        stocke.Professeur = professeur;
        if (TFile::Existe(extrait)) CopierFichierDocumentJoint(stocke, nullptr, extrait);
    }
    if (CreerDocumentJoint(professeur, adresse, libelle, d.Document.Empreinte.Texte(), d.Document.Taille, d.Document.DateFichier,
                           d.Document.Nature))
        CreerRelationDocumentJointTAF(StockageNumeroRecordCourant(UniteDocumentsJoints().Table()), travail, cahier);
}

std::vector<CahierSource> LireCahiersSource(int source) {
    std::vector<CahierSource> lus;
    TSlotRecuperationCahiers slot(source);
    TUniteTable& u = UniteCahiersDeTexte();
    if (!u.Table()) return lus;
    const DescriptionTable& d = u.Description();
    u.Parcourir(1, [&] {
        CahierSource c;
        c.Image.assign(d.TailleDisque, 0);
        d.Coder(u.Tampon(), c.Image.data(), d);
        const CahierDeTexte& r = CahierDeTexteCourant();
        if (r.Contenu != 0 && UniteChainesTexte().Table()) RecupererTexteChaine(r.Contenu, c.Contenu);
        const uint32_t cahier = StockageNumeroRecordCourant(u.Table());
        for (uint32_t t : TravauxDuCahier(cahier))
            if (const auto w = LireEnregistrement<TravailAFaire>(t)) {
                c.Travaux.push_back(*w);
                c.DocumentsTravaux.emplace_back();
                if (UniteDocumentsJoints().Table()) TravailAFaireParcourirDocuments(t, RetenirDocumentSource, &c.DocumentsTravaux.back());
            }
        if (UniteDocumentsJoints().Table()) CahierDeTexteParcourirDocumentsDirects(cahier, RetenirDocumentSource, &c.Documents);
        lus.push_back(std::move(c));
        return false;
    });
    return lus;
}

} // namespace

uint32_t CahiersDeTexteNombreDans(int base) {
    TSlotRecuperationCahiers slot(base);
    return UniteCahiersDeTexte().Table() ? UniteCahiersDeTexte().Compter() : 0;
}

uint32_t CahiersDeTexteCopierDepuis(int source, const std::string& dossierDocuments) {
    TUniteTable& u = UniteCahiersDeTexte();
    if (!u.Table()) return 0;
    const DescriptionTable& d = u.Description();
    uint32_t faits = 0;
    for (const CahierSource& c : LireCahiersSource(source)) {
        CahierDeTexte r{};
        d.Dispositions.back().Decoder(c.Image.data(), &r, d);
        if (r.Cours == 0) continue;
        {
            TPositionSauvee position(u.Table());
            if (u.TrouverParIdent(r.Ident)) continue;
        }
        if (!CreerCahierDeTexte(r.Titre.Texte(), r.Cours, r.Semaines)) continue;
        const uint32_t cahier = CahierDeTexteNumeroCourant();
        CahierDeTexte complet = CahierDeTexteCourant();
        complet.Categorie = r.Categorie;
        complet.Publie = r.Publie;
        complet.Contenu = c.Contenu.empty() ? 0 : CreerTexteChaine(c.Contenu);
        if (StockageAllerAuRecord(u.Table(), cahier)) ModifierCahierDeTexte(complet);
        for (size_t i = 0; i < c.Travaux.size(); ++i) {
            const TravailAFaire& w = c.Travaux[i];
            if (!CreerTravailAFaire(w.Libelle.Texte(), w.Genre, cahier, w.DateEcheance)) continue;
            const uint32_t travail = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
            for (const DocumentSource& d : c.DocumentsTravaux[i]) LierDocumentSource(d, travail, cahier, dossierDocuments);
        }
        for (const DocumentSource& d : c.Documents) LierDocumentSource(d, 0, cahier, dossierDocuments);
        ++faits;
    }
    return faits;
}

} // namespace tvl
