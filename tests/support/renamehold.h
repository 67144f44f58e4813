#pragma once

// Stops a program at a known point of its copy: a file written in full under its temporary name
// and not yet renamed. A stop sent at a moment of the test's choosing cannot promise that, since
// a large file is written faster than a loaded test reacts; here the program asks before each
// rename and waits for the answer.

#include <QEventLoop>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <memory>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Stops the process with a signal and waits until it has stopped (or ended), without reaping it.
inline void stopProcess(QProcess &process)
{
    ::kill(pid_t(process.processId()), SIGSTOP);
    siginfo_t info{};
    ::waitid(P_PID, id_t(process.processId()), &info, WSTOPPED | WEXITED | WNOWAIT);
}

inline void resumeProcess(QProcess &process)
{
    ::kill(pid_t(process.processId()), SIGCONT);
}

// A seccomp filter, set in the child before the program starts, hands each of the program's
// renameat2 calls to this side (a user notification), which lets it go on or stops the program
// with the rename undone. The stop cancels that call; once the program goes on, it asks again.
class RenameHold
{
public:
    RenameHold() { ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, m_sockets); }
    ~RenameHold()
    {
        for (int fd : {m_sockets[0], m_sockets[1], m_listener}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    RenameHold(const RenameHold &) = delete;
    RenameHold &operator=(const RenameHold &) = delete;

    // For Launch::childSetup: sets the filter and sends its descriptor to this side.
    std::function<void()> childSetup() const
    {
        return [socket = m_sockets[1]] {
            sock_filter filter[] = {
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 1),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            };
            const sock_fprog program{sizeof filter / sizeof filter[0], filter};
            if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
                ::_exit(126);
            const int listener = int(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER,
                                               SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
            if (listener < 0)
                ::_exit(126);
            DescriptorMessage message;
            cmsghdr *header = CMSG_FIRSTHDR(&message.header);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_RIGHTS;
            header->cmsg_len = CMSG_LEN(sizeof(int));
            *reinterpret_cast<int *>(CMSG_DATA(header)) = listener;
            if (::sendmsg(socket, &message.header, 0) != 1)
                ::_exit(126);
            ::close(listener);
        };
    }

    // Takes the filter's descriptor from the child, once it has started. From then on every
    // rename goes on until stopWhen says otherwise. False when the child sent none.
    bool attach()
    {
        ::close(m_sockets[1]);
        m_sockets[1] = -1;
        DescriptorMessage message;
        if (::recvmsg(m_sockets[0], &message.header, MSG_CMSG_CLOEXEC) != 1)
            return false;
        const cmsghdr *header = CMSG_FIRSTHDR(&message.header);
        if (!header || header->cmsg_type != SCM_RIGHTS)
            return false;
        m_listener = *reinterpret_cast<const int *>(CMSG_DATA(header));
        m_notifier = std::make_unique<QSocketNotifier>(m_listener, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                         [this] { answer(); });
        return true;
    }

    // Lets the renames go on until one comes while stopHere() is true, and stops the process
    // before that rename. False when the process ended first.
    bool stopWhen(QProcess &process, std::function<bool()> stopHere)
    {
        QEventLoop loop;
        bool stopped = false;
        m_decide = [&] {
            if (!stopHere())
                return true;
            stopProcess(process);
            stopped = true;
            loop.quit();
            return false;
        };
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        if (process.state() != QProcess::NotRunning)
            loop.exec();
        m_decide = nullptr;
        return stopped;
    }

    // Lets the stopped process go on, and every rename from now on.
    void resume(QProcess &process)
    {
        m_decide = nullptr;
        resumeProcess(process);
    }

private:
    // One byte with room beside it for the descriptor that SCM_RIGHTS carries.
    struct DescriptorMessage
    {
        DescriptorMessage()
        {
            header.msg_iov = &data;
            header.msg_iovlen = 1;
            header.msg_control = control;
            header.msg_controllen = sizeof control;
        }
        DescriptorMessage(const DescriptorMessage &) = delete;
        DescriptorMessage &operator=(const DescriptorMessage &) = delete;

        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        char byte = 0;
        iovec data{&byte, 1};
        msghdr header{};
    };

    void answer()
    {
        seccomp_notif request{};
        // Fails when the asking call was cancelled meanwhile.
        if (::ioctl(m_listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0)
            return;
        if (m_decide && !m_decide())
            return;
        seccomp_notif_resp response{};
        response.id = request.id;
        response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(m_listener, SECCOMP_IOCTL_NOTIF_SEND, &response);
    }

    int m_sockets[2] = {-1, -1};
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<bool()> m_decide;
};
