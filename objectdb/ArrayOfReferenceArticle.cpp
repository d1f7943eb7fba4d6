#include "objectdb/ArrayOfReferenceArticle.h"

#include "foundation/ArrayTemplateImpl.h"
#include "objectdb/Base.h"
#include "objectdb/Champ.h"
#include "objectdb/CustomTable.h"
#include "objectdb/Parametres.h"
#include "objectdb/Referentiel.h"

namespace tvl {

namespace {
bool UtilisableArrayOfReferenceArticle(const TypeReferenceArticle& r) { return !EstReferenceNulle(r) && TReferentiel::TableExiste(r.Table); }
} // namespace

int TMethodesReferenceArticle::Comparer(const TypeReferenceArticle& a, const TypeReferenceArticle& b, void* donnee,
                                        int32_t) {
    if (!donnee) {
        if (a.Table != b.Table) return std::less<const void*>()(a.Table, b.Table) ? -1 : 1;
        return a.IndiceArticle < b.IndiceArticle ? -1 : a.IndiceArticle > b.IndiceArticle ? 1 : 0;
    }
    auto* p = dynamic_cast<TParametreInteger*>(static_cast<TObjet*>(donnee));
    if (!p) throw rtl::EInvalidCast();
    const int32_t n = p->GetValeur();
    // Une ligne qu'on ne peut lire ne se compare pas : égales.
    if (!UtilisableArrayOfReferenceArticle(a) || !UtilisableArrayOfReferenceArticle(b) || n < 0 || n >= a.Table->NombreChamps() || n >= b.Table->NombreChamps())
        return 0;
    const int c = b.Table->Champ(n)->ComparerLigne(*a.Table->Champ(n), a.IndiceArticle, b.IndiceArticle, 0);
    return c == -2 ? 0 : c;
}

void TMethodesReferenceArticle::Copier(const TypeReferenceArticle& source, Element& destination, TObjet* parametre) {
    destination = source;
    auto* p = dynamic_cast<TParametreAssignationChamp*>(parametre);
    if (!p || !p->BaseSource || !source.Table) return;
    destination.Table = p->BaseSource->TableDeClasse(source.Table->ClasseArticle);
    if (!destination.Table) destination.IndiceArticle = kIndiceArticleNul;
}

std::string TMethodesReferenceArticle::Tracer(const TypeReferenceArticle& e, uint8_t option, TCustomTraceur* traceur) {
    if (EstReferenceNulle(e)) return {};
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    if (option) return UtilisableArrayOfReferenceArticle(e) ? e.Table->TracerContenuLigne(e.IndiceArticle, option, r) : std::string();
    std::string t = r->OuvrirBalise("classe", "TMethodesReferenceArticle");
    r->SetNiveau(r->Niveau() + 1);
    t += r->TracerValeur("IndiceArticle", std::to_string(e.IndiceArticle));
    t += r->TracerValeur("Table", UtilisableArrayOfReferenceArticle(e) ? e.Table->TexteDeTrace() : std::string("NIL"));
    r->SetNiveau(r->Niveau() - 1);
    return t + r->FermerBalise("classe");
}

std::string TMethodesReferenceArticle::Texte(const TypeReferenceArticle& e) {
    return UtilisableArrayOfReferenceArticle(e) ? e.Table->TexteLigne(e.IndiceArticle) : std::string();
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfReferenceArticle, TMethodesReferenceArticle)

} // namespace tvl
