#pragma once
// Refuses every window class that the thread registers through the framework while it
// lives, as the system refuses one when its table of classes is full, and lets them
// through again at its end: the seam through which tests see what a window whose class
// cannot be registered tells. A class registered before it stays usable.
class CClassRegistrationRefusal
{
public:
    CClassRegistrationRefusal();
    ~CClassRegistrationRefusal();
    CClassRegistrationRefusal(const CClassRegistrationRefusal&) = delete;
    CClassRegistrationRefusal& operator=(const CClassRegistrationRefusal&) = delete;

    // Whether the thread's registrations are refused now.
    static bool IsOn();

private:
    bool m_before;
};
