#pragma once
// CSymetricEncrypter: enciphers the web upload password for the registry and back with
// RC4, keyed by the MD5 digest of a passphrase built into the library.
#include "Info/InfoApi.h"
#include "framework/AppGuardedHandler.h"
#include "framework/CArray.h"
#include "framework/CString.h"

#include <windows.h>
#include <wincrypt.h>

class INFO_API CSymetricEncrypter
{
public:
    // Thrown by the step that failed.
    enum ExceptionEnum : int
    {
        EX_ACQUIRE_CONTEXT = 0,
        EX_CREATE_HASH = 1,
        EX_HASH_DATA = 2,
        EX_DERIVE_KEY = 3,
        EX_ENCRYPT = 5,
        EX_DECRYPT = 6,
    };

    // Derives the key from the built-in passphrase; throws EX_ACQUIRE_CONTEXT to EX_DERIVE_KEY.
    CSymetricEncrypter();
    CSymetricEncrypter(const CSymetricEncrypter&) = delete;
    CSymetricEncrypter& operator=(const CSymetricEncrypter&) = delete;
    virtual ~CSymetricEncrypter();

    // The cipher of the UTF-16 text with its terminator: 2 x (length + 1) bytes.
    void Encrypt(const CString& text, CByteArray& cipher, bool final);
    // The text up to the first null of the deciphered bytes, read as at most size / 2
    // UTF-16 characters; empty bytes give an empty text.
    void Decrypt(const CByteArray& cipher, CString& text, bool final);

private:
    [[noreturn]] void Fail(ExceptionEnum step);
    void Release();

    HCRYPTKEY m_key = 0;
    HCRYPTPROV m_provider = 0;
};

// The encrypter's exception in words for the exception barriers; empty for a value no step
// has.
inline CString DescribeEncrypterFailure(const CSymetricEncrypter::ExceptionEnum& step)
{
    static const AppCodeMeaning kSteps[] = {
        {CSymetricEncrypter::EX_ACQUIRE_CONTEXT, L"it could not open the cryptographic provider"},
        {CSymetricEncrypter::EX_CREATE_HASH, L"it could not create the hash of its passphrase"},
        {CSymetricEncrypter::EX_HASH_DATA, L"it could not hash its passphrase"},
        {CSymetricEncrypter::EX_DERIVE_KEY, L"it could not derive its key"},
        {CSymetricEncrypter::EX_ENCRYPT, L"it could not encipher the text"},
        {CSymetricEncrypter::EX_DECRYPT, L"it could not decipher the text"},
    };
    return AppDescribeCode(L"the password encrypter's", step, kSteps);
}

// Every module that calls the encrypter includes this header, so each adds the describer to
// its own barriers' list.
inline const bool kEncrypterFailureDescribed =
    AppAddExceptionDescriber(&AppDescribeThrown<CSymetricEncrypter::ExceptionEnum, &DescribeEncrypterFailure>);
